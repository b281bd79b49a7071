/// The lobby's life counter. It shows a number only until the player has heard that lives are infinite.
#pragma once

#include "platform/scene/Component.h"

namespace glacet {

class Animator;

class UiHudLife final : public Component {
public:
    void Configure(const Properties& properties) override;

    void Init() const;
    void SetInfiniteLife() const { Show(true); }
    void SetFiniteLife() const { Show(false); }

    [[nodiscard]] SceneObject& GetHeartIconTransform() const;
    void PlayHeartJumpAnimation() const;

private:
    void Show(bool isInfinite) const;

    SceneObject* _lifeTextObject = nullptr;
    SceneObject* _infiniteLifeImageObject = nullptr;
    Animator* _heartAnimator = nullptr;
};

}  // namespace glacet
