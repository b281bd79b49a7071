/*
 * Turns the text of a journey into legs of steps, and judges the driver's reply to each step. The
 * parser appends to the last leg, and a restart opens a new one. Included files are read by the
 * same parser, so their steps, options and restarts land where the include stands.
 */
#include "support/JourneyScript.h"

#include <algorithm>
#include <stdexcept>

#include "drive/Driver.h"
#include "platform/core/Runtime.h"
#include "platform/core/Strings.h"
#include "platform/storage/Files.h"

namespace glacet {
namespace {

class Parser {
public:
    void Read(std::string_view script) {
        for (const std::string& line : Split(script, '\n')) ReadLine(std::string(Trim(line)));
    }

    // Starts with one leg, so that back() and front() are valid before any line is read.
    std::vector<JourneyLeg> legs{1};

private:
    void ReadLine(const std::string& line) {
        // A plain command carries no text, so Judge looks only at whether the driver reports
        // success.
        if (Driver::IsCommand(line)) return legs.back().steps.push_back({line, line});

        const std::size_t colon = line.find(':');
        // Without a colon the whole line is the directive and the rest is empty, so a bare `#
        // restart` works.
        const std::string directive = line.substr(0, colon);
        const std::string rest(colon == std::string::npos ? ""
                                                          : Trim(std::string_view(line).substr(colon + 1)));
        // Copies the first leg's options, not the previous leg's. After `--platform ios`, a
        // restart with `--seed 2` and another with `--seed 3`, the third leg has `--platform ios
        // --seed 3`.
        if (directive == "# restart") legs.push_back({.options = legs.front().options});
        if (directive == "# restart" || directive == "# options") {
            std::ranges::copy(SplitOptions(rest), std::back_inserter(legs.back().options));
        } else if (directive == "# shows" || directive == "# hides") {
            // A backslash and an n in the script stand for a line break, since a step has only one
            // line.
            legs.back().steps.push_back(
                {line, "texts", ReplaceAll(rest, "\\n", "\n"), directive == "# shows"});
        } else if (directive == "# include") {
            const auto steps = Files::ReadText(JourneysDir() / (rest + ".steps"));
            if (!steps) throw std::runtime_error("There are no steps " + rest);
            Read(*steps);
        }
    }
};

}  // namespace

testing::AssertionResult JourneyStep::Judge(const Json& reply) const {
    const auto holdsText = [this](const Json& shown) {
        return shown.get<std::string>().find(*text) != std::string::npos;
    };
    // Part of a text is enough: `# hides: Level 4` also fails while "Level 42" is shown.
    const bool isTextRight =
        !text || std::ranges::any_of(JsonArray(reply, "texts"), holdsText) == isTextWanted;
    if (JsonBool(reply, "ok") && isTextRight) return testing::AssertionSuccess();
    return testing::AssertionFailure() << line << " -> " << DumpJson(reply);
}

std::filesystem::path JourneysDir() {
    return DefaultAssetsDir().parent_path() / "journeys";
}

std::vector<JourneyLeg> ParseJourney(std::string_view script) {
    Parser parser;
    parser.Read(script);
    return parser.legs;
}

std::vector<std::string> SplitOptions(std::string_view options) {
    std::vector<std::string> words(1);
    char quote = 0;
    for (const char c : options) {
        // Inside quotes only the same kind of quote ends them, so `"it's on"` gives the one word
        // `it's on`. The enclosing quotes are dropped.
        if (quote ? c == quote : c == '"' || c == '\'') {
            quote = quote ? '\0' : c;
        } else if (c == ' ' && !quote) {
            words.emplace_back();
        } else {
            words.back() += c;
        }
    }
    // Repeated blanks leave empty words behind. A quoted empty value goes with them.
    std::erase(words, "");
    return words;
}

}  // namespace glacet
