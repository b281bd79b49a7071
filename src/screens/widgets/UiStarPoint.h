/// A row of stars, each won or empty. A star with an `Animator` plays its clip "Won" when it lights up.
///
///     <UiStarPoint Active_Sprite="Icon_star" Deactive_Sprite="Icon_star_empty" starImg_List="A B C"/>
///
/// Without the attribute the stars are the children of the object named `starImg_List`.
#pragma once

#include <vector>

#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"

namespace glacet {

class Image;

class UiStarPoint final : public Component {
public:
    void Configure(const Properties& properties) override;
    void Init(int starPoint);

private:
    SpriteRef _activeSprite;
    SpriteRef _deactiveSprite;
    std::vector<Image*> _starImg_List;
    int _starPoint = 0;
};

}  // namespace glacet
