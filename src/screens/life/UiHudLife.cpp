/*
 * Switches the counter between its number and its infinity image, at set-up from the stored flag
 * and later when the effect popup calls SetInfiniteLife.
 */
#include "screens/life/UiHudLife.h"

#include "platform/anim/Animator.h"
#include "platform/scene/Properties.h"
#include "screens/life/InfiniteLife.h"

namespace glacet {

void UiHudLife::Configure(const Properties& properties) {
    _lifeTextObject = properties.Object("lifeTextObject");
    _infiniteLifeImageObject = properties.Object("infiniteLifeImageObject");
    _heartAnimator = properties.Ref<Animator>("heartIcon");
}

void UiHudLife::Init() const {
    // InfiniteLife::Init may set this flag for a beginner, so it has to run earlier.
    if (InfiniteLife::DidWatchInfiniteLifeEffect()) return SetInfiniteLife();
    SetFiniteLife();
}

SceneObject& UiHudLife::GetHeartIconTransform() const {
    return _heartAnimator->Object();
}

void UiHudLife::PlayHeartJumpAnimation() const {
    _heartAnimator->SetTrigger("Jump");
}

void UiHudLife::Show(bool isInfinite) const {
    // Exactly one of the two objects is active after each call.
    _lifeTextObject->SetActive(!isInfinite);
    _infiniteLifeImageObject->SetActive(isInfinite);
}

}  // namespace glacet
