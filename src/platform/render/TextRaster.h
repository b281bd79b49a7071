/// Renders a whole text, with its outline, into one picture.
#pragma once

#include <memory>
#include <string_view>

#include "platform/render/Bitmap.h"
#include "platform/render/TextStyle.h"

namespace glacet {

struct TextBlock {
    std::string_view text;
    TextStyle style;
    Color color;
    Rect box;
};

struct TextPicture {
    /// Null when there is nothing to see.
    std::shared_ptr<const Bitmap> bitmap;
    /// Where it goes, in the units of the box.
    Rect area;
};

/// At `scale` pixels to the unit.
TextPicture RenderText(const TextBlock& block, float scale);

}  // namespace glacet
