/*
 * Keeps the log lines that start with one of a fixed set of openings, after taking off a level
 * prefix.
 */
#include "support/ContentErrors.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace glacet {
namespace {

// These must match the start of the logged messages letter for letter; a message that is reworded
// elsewhere is no longer picked out.
constexpr std::array kOpenings{"Template ",
                               "Sprite \"",
                               "Sprites ",
                               "Font ",
                               "Clip \"",
                               "Animator of ",
                               "UICompConText ",
                               "There is no sound named ",
                               "The list of sounds "};

bool IsContentError(std::string_view line) {
    // Lines may come with or without the prefix: `error: Font x` and `Font x` are judged alike.
    for (const std::string_view level : {"error: ", "warning: "}) {
        if (line.starts_with(level)) line.remove_prefix(level.size());
    }
    return std::ranges::any_of(kOpenings, [line](const char* opening) { return line.starts_with(opening); });
}

}  // namespace

std::vector<std::string> ContentErrorsIn(const std::vector<std::string>& logLines) {
    std::vector<std::string> errors;
    std::ranges::copy_if(logLines, std::back_inserter(errors), IsContentError);
    return errors;
}

}  // namespace glacet
