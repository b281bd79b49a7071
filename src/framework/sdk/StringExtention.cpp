/*
 * Cuts, searches, parses and converts texts. Operations that count or change letters decode the
 * UTF-8 to one element per character and work on that, so a cut never splits a multi-byte letter.
 * Letter case comes from a table of runs through `ToUpper`, which serves both `UppercaseFirst` and
 * the search that ignores case. URI parsing works on the bytes directly, as its marks are ASCII.
 */
#include "framework/sdk/StringExtention.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include <fmt/format.h>

#include "framework/sdk/Log.h"
#include "platform/core/Base64.h"
#include "platform/core/Utf8.h"
#include "platform/device/Device.h"

namespace glacet::StringExtention {
namespace {

/// Lower-case letters that have an upper case: `step` 1 for a block, 2 for every other letter of a block of
/// alternating pairs.
struct CaseRun {
    // Both ends belong to the run.
    char32_t first;
    char32_t last;
    // Added to the letter: 'a' is 0x61, and 0x61 - 0x20 gives 0x41, 'A'.
    int toUpper;
    int step = 1;
};

// The Latin, Greek, Cyrillic and Armenian letters, and the full-width Latin ones, in order. They are kept
// here, not taken from the C library's locales, which a device need not have.
constexpr std::array kLowerCaseRuns{
    CaseRun{U'a', U'z', -0x20},           CaseRun{0xB5, 0xB5, 0x39C - 0xB5},
    CaseRun{0xE0, 0xF6, -0x20},           CaseRun{0xF8, 0xFE, -0x20},
    CaseRun{0xFF, 0xFF, 0x178 - 0xFF},    CaseRun{0x101, 0x12F, -1, 2},
    CaseRun{0x131, 0x131, 'I' - 0x131},   CaseRun{0x133, 0x137, -1, 2},
    CaseRun{0x13A, 0x148, -1, 2},         CaseRun{0x14B, 0x177, -1, 2},
    CaseRun{0x17A, 0x17E, -1, 2},         CaseRun{0x17F, 0x17F, 'S' - 0x17F},
    CaseRun{0x1CE, 0x1DC, -1, 2},         CaseRun{0x1DF, 0x1EF, -1, 2},
    CaseRun{0x1F9, 0x21F, -1, 2},         CaseRun{0x223, 0x233, -1, 2},
    CaseRun{0x3AC, 0x3AC, 0x386 - 0x3AC}, CaseRun{0x3AD, 0x3AF, -0x25},
    CaseRun{0x3B1, 0x3C1, -0x20},         CaseRun{0x3C2, 0x3C2, 0x3A3 - 0x3C2},
    CaseRun{0x3C3, 0x3CB, -0x20},         CaseRun{0x3CC, 0x3CC, 0x38C - 0x3CC},
    CaseRun{0x3CD, 0x3CE, -0x3F},         CaseRun{0x430, 0x44F, -0x20},
    CaseRun{0x450, 0x45F, -0x50},         CaseRun{0x461, 0x481, -1, 2},
    CaseRun{0x48B, 0x4BF, -1, 2},         CaseRun{0x4C2, 0x4CE, -1, 2},
    CaseRun{0x4CF, 0x4CF, 0x4C0 - 0x4CF}, CaseRun{0x4D1, 0x52F, -1, 2},
    CaseRun{0x561, 0x586, -0x30},         CaseRun{0x1E01, 0x1E95, -1, 2},
    CaseRun{0x1EA1, 0x1EFF, -1, 2},       CaseRun{0xFF41, 0xFF5A, -0x20},
};

/// Letters of other scripts, and those whose upper case is more than one letter, stay as they are.
char32_t ToUpper(char32_t letter) {
    // The runs ascend, so the first one that does not end below the letter is the only candidate.
    // 0x103 lies in 0x101 to 0x12F at offset 2 and becomes 0x102; 0x102 lies at offset 1 and
    // stays.
    const auto run = std::ranges::find_if(
        kLowerCaseRuns, [letter](const CaseRun& candidate) { return letter <= candidate.last; });
    // The test against `first` must precede the remainder, as the unsigned difference would wrap
    // for a letter in a gap, such as 0xF7 before the run at 0xF8.
    if (run == kLowerCaseRuns.end() || letter < run->first || (letter - run->first) % run->step != 0)
        return letter;
    return static_cast<char32_t>(static_cast<int>(letter) + run->toUpper);
}

// One letter becomes one letter, so an index found here also holds for the text as given. Both
// small sigmas, 0x3C2 and 0x3C3, become 0x3A3 and so match each other.
std::u32string Comparable(std::string_view text, Comparison comparisonType) {
    std::u32string letters = DecodeUtf8(text);
    if (comparisonType == Comparison::IgnoreCase) std::ranges::transform(letters, letters.begin(), ToUpper);
    return letters;
}

/// Cuts `text` at the first `mark` and gives what followed it.
std::string CutTail(std::string_view& text, char mark) {
    const std::size_t at = text.find(mark);
    if (at == std::string_view::npos) return {};
    // `exchange` shortens `text` but returns the old view, from which the tail is taken. A mark
    // with nothing behind it gives the same empty tail as no mark.
    return std::string(std::exchange(text, text.substr(0, at)).substr(at + 1));
}

bool IsScheme(std::string_view text) {
    const auto fits = [](unsigned char c) { return std::isalnum(c) || c == '+' || c == '-' || c == '.'; };
    return !text.empty() && std::isalpha(static_cast<unsigned char>(text[0])) &&
           std::ranges::all_of(text, fits);
}

}  // namespace

void CopyToClipboard(std::string_view text) {
    Device::SetClipboard(std::string(text));
}

std::string GetFirst(std::string_view text, std::size_t count) {
    return EncodeUtf8(DecodeUtf8(text).substr(0, count));
}

std::string GetLast(std::string_view text, std::size_t count) {
    const std::u32string letters = DecodeUtf8(text);
    // The limit keeps the unsigned difference from wrapping: the last 5 of "abc" start at 0 and
    // give all of it.
    return EncodeUtf8(letters.substr(letters.size() - std::min(count, letters.size())));
}

std::string RemoveLast(std::string_view text, std::size_t count) {
    const std::u32string letters = DecodeUtf8(text);
    return EncodeUtf8(letters.substr(0, letters.size() - std::min(count, letters.size())));
}

std::string UppercaseFirst(std::string_view text) {
    std::u32string letters = DecodeUtf8(text);
    if (!letters.empty()) letters[0] = ToUpper(letters[0]);
    return EncodeUtf8(letters);
}

std::vector<int> AllIndexesOf(std::string_view text, std::string_view value, Comparison comparisonType) {
    // An empty text would be found at once and advance the search below by 0, so the loop would
    // never end.
    if (value.empty()) throw std::invalid_argument("the string to find may not be empty (value)");
    const std::u32string letters = Comparable(text, comparisonType);
    const std::u32string wanted = Comparable(value, comparisonType);
    std::vector<int> indexes;
    // The search resumes behind each match: "aa" in "aaaa" gives 0 and 2, not 1.
    for (auto at = letters.find(wanted); at != std::u32string::npos;
         at = letters.find(wanted, at + wanted.size())) {
        indexes.push_back(static_cast<int>(at));
    }
    return indexes;
}

std::optional<Uri> CovertToURI(std::string_view text) {
    const std::size_t colon = text.find(':');
    if (colon == std::string_view::npos || !IsScheme(text.substr(0, colon))) return std::nullopt;

    Uri uri{.scheme = std::string(text.substr(0, colon))};
    text.remove_prefix(colon + 1);
    uri.fragment = CutTail(text, '#');
    uri.query = CutTail(text, '?');
    if (text.starts_with("//")) {
        text.remove_prefix(2);
        // Without a further '/', all that is left is authority and the path stays empty.
        uri.authority = text.substr(0, text.find('/'));
        text.remove_prefix(uri.authority.size());
    }
    uri.path = text;
    return uri;
}

std::string SafeStringFormat(std::string_view text, fmt::format_args arguments) {
    try {
        return fmt::vformat(text, arguments);
    } catch (const fmt::format_error& failure) {
        Log::Warning(failure.what());
        return std::string(text);
    }
}

std::vector<std::uint8_t> ToBytes(std::string_view text) {
    // A byte of 0x80 or more converts modulo 256, so it keeps its value even where `char` is
    // signed.
    return {text.begin(), text.end()};
}

std::string FromBytes(std::span<const std::uint8_t> bytes) {
    return {bytes.begin(), bytes.end()};
}

std::optional<std::vector<std::uint8_t>> BytesFromBase64String(std::string_view text) {
    const std::optional<std::string> bytes = DecodeBase64(text);
    return bytes ? std::optional(ToBytes(*bytes)) : std::nullopt;
}

}  // namespace glacet::StringExtention
