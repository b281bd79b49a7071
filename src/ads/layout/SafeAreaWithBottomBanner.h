/// A stretched panel that keeps to the safe area, and lifts its lower edge above the banner while that shows.
///
///     <Object name="Panels" anchor="stretch"> <SafeAreaWithBottomBanner/> ... </Object>
#pragma once

#include "ads/layout/BannerUtils.h"
#include "framework/sdk/SafeArea.h"
#include "platform/reactive/Event.h"

namespace glacet {

class SafeAreaWithBottomBanner final : public SafeArea {
public:
    void UpdateSafeArea() override;

    /// After every update, with whether the banner shows.
    Event<bool> BannerStateChangedEvent;

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    BannerWatcher _banner{this, [this] { UpdateSafeArea(); }};
    Vec2 _originalOffsetMin;
    bool _isRaised = false;
};

}  // namespace glacet
