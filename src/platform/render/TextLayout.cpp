/*
 * Turns a text into letters with their glyphs and colours, then breaks them into lines at ever
 * smaller sizes until they fit the box. Widths are in ems, so the letters are read once and only
 * the room changes between attempts. The same tag reader serves the layout and the plain text.
 */
#include "platform/render/TextLayout.h"

#include <algorithm>
#include <array>
#include <limits>

#include "platform/core/Strings.h"
#include "platform/core/Utf8.h"

namespace glacet {
namespace {

constexpr float kShrinkStep = 0.97f;
/// A long word shrinks the text down to this share of its size before it is broken.
constexpr float kWholeWordsDownTo = 0.6f;
// Ends the search where nothing fits: 0.97 to the power of 129 is the first share below it, so
// there are at most 130 attempts, and the last may still overflow the box.
constexpr float kSmallestShare = 0.02f;

std::optional<Color> TagColor(std::string_view value) {
    // Light enough to be read on a dark ground.
    constexpr auto kNamed = std::to_array<std::pair<std::string_view, std::string_view>>({
        {"red", "#ff5a68"},
        {"green", "#5fd94a"},
        {"blue", "#6fa4ff"},
        {"cyan", "#4fe6f5"},
        {"yellow", "#ffe040"},
        {"orange", "#ffa030"},
        {"purple", "#bf85ff"},
        {"magenta", "#ff6fdc"},
    });
    for (const auto& [name, digits] : kNamed) {
        if (name == value) return ParseColor(digits);
    }
    return ParseColor(value);
}

/// Takes a tag off the front, if there is one, and applies it to the colours that are open.
bool TakeTag(std::string_view& text, std::vector<Color>& colors) {
    constexpr std::string_view kOpen = "<color=";
    constexpr std::string_view kClose = "</color>";
    if (text.starts_with(kClose)) {
        // A closing tag with nothing open is taken out of the text all the same.
        if (!colors.empty()) colors.pop_back();
        text.remove_prefix(kClose.size());
        return true;
    }
    // In "<color=red>Hi" the bracket is at 10, so the value is the 3 characters from 7 on. A tag
    // without its end or with an unknown colour leaves the text untouched, and is shown as
    // written.
    const std::size_t end = text.starts_with(kOpen) ? text.find('>') : std::string_view::npos;
    if (end == std::string_view::npos) return false;
    const auto color = TagColor(text.substr(kOpen.size(), end - kOpen.size()));
    if (!color) return false;
    colors.push_back(*color);
    text.remove_prefix(end + 1);
    return true;
}

std::vector<Letter> ReadLetters(std::string_view text, const TextStyle& style) {
    std::vector<Letter> letters;
    std::vector<Color> colors;
    while (!text.empty()) {
        if (style.hasTags && TakeTag(text, colors)) continue;
        char32_t code = TakeUtf8Character(text);
        if (code == U'\t' || code == U'\u00a0') code = U' ';
        // Dropping the other control characters turns "\r\n" into a single line break.
        if (code < U' ' && code != U'\n') continue;
        letters.push_back({code, code == U'\n' ? Glyph{} : FindGlyph(code, style.font),
                           colors.empty() ? std::nullopt : std::optional(colors.back())});
    }
    return letters;
}

/// The line that starts at `begin`. Its `end` is the blank or line break that it ends at, if any.
TextLine TakeLine(const std::vector<Letter>& letters, std::size_t begin, float room, bool breaksWords) {
    TextLine line{begin, begin};
    std::optional<TextLine> upToBlank;
    for (; line.end < letters.size() && letters[line.end].code != U'\n'; ++line.end) {
        const Letter& letter = letters[line.end];
        // Kept before the blank's own width is added, so a line that ends here does not count it.
        // With letters 1 em wide and a room of 5, "ab cde" overflows at the "e" and goes back to
        // "ab", 2 wide.
        if (letter.code == U' ' && line.end > begin) upToBlank = line;
        if (line.width + letter.glyph.advance > room) {
            if (upToBlank) return *upToBlank;
            // Takes at least one letter even in too small a room, or `BreakLines` would never move
            // on. Without `breaksWords` a long word runs past the room, and the layout then
            // shrinks the text.
            if (breaksWords && line.end > begin) return line;
        }
        line.width += letter.glyph.advance;
    }
    return line;
}

void BreakLines(TextLayout& layout, float room, bool breaksWords) {
    const std::vector<Letter>& letters = layout.letters;
    layout.lines.clear();
    for (std::size_t begin = 0; begin < letters.size();) {
        const std::size_t end = layout.lines.emplace_back(TakeLine(letters, begin, room, breaksWords)).end;
        // The blank or break at the end belongs to neither line, while a word cut in two goes on
        // at the same letter. An empty line between two breaks is kept, but a break at the very
        // end adds none.
        const bool endsAtGap = end < letters.size() && letters[end].code <= U' ';
        begin = endsAtGap ? end + 1 : end;
    }
}

}  // namespace

TextLayout LayOutText(std::string_view text, const TextStyle& style, Vec2 box) {
    TextLayout layout{ReadLetters(text, style)};
    if (layout.letters.empty() || style.size <= 0) return layout;
    const bool wraps = style.wraps && box.x > 0;

    for (float share = 1;; share *= kShrinkStep) {
        layout.size = style.size * share;
        layout.outline = style.outline * share;
        // In ems, less the outline at both ends: a box 200 wide with size 20 and outline 1 has
        // room for 9.9. It grows as the text shrinks.
        const float room =
            wraps ? (box.x - 2 * layout.outline) / layout.size : std::numeric_limits<float>::max();
        BreakLines(layout, room, share < kWholeWordsDownTo);

        const float widest = std::ranges::max(layout.lines, {}, &TextLine::width).width;
        // The first line takes one em and each further one the spacing: three lines at 1.2 are 3.4
        // ems high.
        const float height = 1 + style.lineSpacing * static_cast<float>(layout.lines.size() - 1);
        layout.extent = {widest * layout.size + 2 * layout.outline, height * layout.size};
        const bool fits =
            (box.x <= 0 || layout.extent.x <= box.x) && (box.y <= 0 || layout.extent.y <= box.y);
        if (fits || share < kSmallestShare) return layout;
    }
}

std::string WithoutTags(std::string_view text) {
    std::string plain;
    std::vector<Color> colors;
    while (!text.empty()) {
        if (TakeTag(text, colors)) continue;
        plain += text.front();
        text.remove_prefix(1);
    }
    return plain;
}

}  // namespace glacet
