/// Shows a texture that came at run time, such as a download or a video, in its object's rectangle. Until
/// there is one it shows the `placeholder` sprite, or nothing.
///
///     <RawImage placeholder="Avatar" fit="stretch" color="#fff" blocksTouches="true"/>
#pragma once

#include <memory>

#include "platform/render/Texture.h"
#include "platform/ui/Image.h"

namespace glacet {

class RawImage final : public Graphic {
public:
    RawImage() { blocksTouches = true; }

    void Configure(const Properties& properties) override;
    void Draw(Painter& painter) const override;

    /// Gives the object one unit for each pixel of the texture.
    void SetNativeSize();

    std::shared_ptr<Texture> texture;
    SpriteRef placeholder;
    ImageFit fit = ImageFit::Stretch;
};

}  // namespace glacet
