#include "ads/layout/BannerUtils.h"

#include "ads/IAdvertisementManager.h"
#include "framework/app/FrameworkEvents.h"
#include "framework/app/GameEventManager.h"
#include "platform/inject/Container.h"

namespace glacet {
namespace {

/// The board rises by a little more than half of the banner, and so stays near the middle of what is left.
constexpr float kBannerPixelsPerBoardPixel = 1.875f;
constexpr double kHeightCheckInterval = 0.1;

}  // namespace

bool BannerUtils::IsBannerShowing() {
    return Inject<IAdvertisementManager>().IsAdsShowing(Ombrix::Ads::AdType::Banner);
}

float BannerUtils::BannerHeight() {
    return Inject<IAdvertisementManager>().GetBannerRect().height;
}

float BannerUtils::BoardOffset() {
    return BannerHeight() / kBannerPixelsPerBoardPixel;
}

Routine BannerUtils::WaitForBannerActuallyShownCoroutine(std::function<void()> callback) {
    while (IsBannerShowing() && BannerHeight() <= 0) co_await Seconds(kHeightCheckInterval);
    if (callback) callback();
}

BannerWatcher::BannerWatcher(Lifetime owner, std::function<void()> onChanged)
    : Owner(std::move(owner)), _onChanged(std::move(onChanged)) {}

void BannerWatcher::Listen() {
    auto& events = Inject<IGameEventManager>();
    events.RegisterEvent<ShowBannerEvent>(this, &BannerWatcher::OnBannerShowed);
    events.RegisterEvent<HideBannerEvent>(this, &BannerWatcher::OnBannerHidden);
}

void BannerWatcher::StopListening() {
    auto& events = Inject<IGameEventManager>();
    events.UnregisterEvent<ShowBannerEvent>(this, &BannerWatcher::OnBannerShowed);
    events.UnregisterEvent<HideBannerEvent>(this, &BannerWatcher::OnBannerHidden);
}

void BannerWatcher::OnBannerShowed(const ShowBannerEvent&) {
    if (_wait.IsRunning()) return;
    _wait = StartRoutine(this, BannerUtils::WaitForBannerActuallyShownCoroutine(_onChanged));
}

void BannerWatcher::OnBannerHidden(const HideBannerEvent&) {
    StopWaiting();
    _onChanged();
}

}  // namespace glacet
