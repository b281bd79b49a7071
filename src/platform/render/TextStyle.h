/// How letters look. Lengths are in the units of the text's object.
#pragma once

#include <optional>

#include "platform/core/Math.h"

namespace glacet {

/// Jua and Nanum Gothic Bold. A letter that one of them lacks is taken from the other.
enum class Font { Latin, Korean };

enum class TextAlign { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

struct TextStyle {
    Font font = Font::Latin;
    /// The largest size: the text shrinks as far as it must to fit its box.
    float size = 32;
    TextAlign align = TextAlign::Center;
    bool wraps = true;
    /// Whether `<color=#rrggbb>` and `</color>` are obeyed rather than shown.
    bool hasTags = true;
    /// From one line to the next, as a multiple of the size.
    float lineSpacing = 1.2f;
    float outline = 0;
    Color outlineColor{0, 0, 0, 1};
    /// The colour that the letters shade into towards their feet.
    std::optional<Color> bottomColor;

    friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

}  // namespace glacet
