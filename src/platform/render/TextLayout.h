/// Breaks a text into lines and finds the size at which it fits. It works in the text's own units, so a text
/// breaks the same way at every size of the window.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/Fonts.h"

namespace glacet {

struct Letter {
    char32_t code = 0;
    Glyph glyph;
    /// From a tag.
    std::optional<Color> color;
};

struct TextLine {
    std::size_t begin = 0;
    std::size_t end = 0;
    /// In ems.
    float width = 0;
};

struct TextLayout {
    std::vector<Letter> letters;
    std::vector<TextLine> lines;
    /// The size that fits, and the outline shrunk along with it.
    float size = 0;
    float outline = 0;
    /// Of all the lines, with the outline at their ends.
    Vec2 extent;
};

/// A side of `box` that is not positive sets no limit.
TextLayout LayOutText(std::string_view text, const TextStyle& style, Vec2 box);

std::string WithoutTags(std::string_view text);

/// Where in a box the alignment points: (0, 0) is its lower left corner, (1, 1) the upper right.
constexpr Vec2 ShareOf(TextAlign align) {
    const int column = static_cast<int>(align) % 3;
    const int row = static_cast<int>(align) / 3;
    return {static_cast<float>(column) / 2, 1 - static_cast<float>(row) / 2};
}

}  // namespace glacet
