/*
 * Lets the base class fit the panel to the safe area, then sets its lower edge from the offset
 * stored on waking.
 */
#include "ads/layout/SafeAreaWithBottomBanner.h"

#include "framework/sdk/CanvasUtils.h"
#include "platform/device/Screen.h"
#include "platform/scene/SceneObject.h"

namespace glacet {

void SafeAreaWithBottomBanner::UpdateSafeArea() {
    SafeArea::UpdateSafeArea();
    // Dividing by the canvas scale gives panel units: 150 at a scale of 1.5 raises by 100.
    const float raise =
        BannerUtils::BannerHeight() / CanvasUtils::GetScaleFactor(Screen::Width(), Screen::Height());
    Transform& panel = Object().transform;
    // Counting from the stored offset keeps repeated updates from adding up.
    panel.SetOffsets(_originalOffsetMin + Vec2{0, raise}, panel.OffsetMax());
    _isRaised = BannerUtils::IsBannerShowing();
    BannerStateChangedEvent.Raise(_isRaised);
}

void SafeAreaWithBottomBanner::Awake() {
    // Read before the base class wakes, so nothing it does there can alter the stored value.
    _originalOffsetMin = Object().transform.OffsetMin();
    SafeArea::Awake();
}

void SafeAreaWithBottomBanner::OnEnable() {
    _banner.Listen();
    // The banner may have come or gone while the panel was hidden.
    if (_isRaised != BannerUtils::IsBannerShowing()) UpdateSafeArea();
}

void SafeAreaWithBottomBanner::OnDisable() {
    _banner.StopListening();
    _banner.StopWaiting();
}

}  // namespace glacet
