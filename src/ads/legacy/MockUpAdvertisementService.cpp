/*
 * Stands in for an advertising back end by answering from fixed values. `Register` has to come
 * before `Show`, which otherwise takes the fallback.
 */
#include "ads/legacy/MockUpAdvertisementService.h"

#include "framework/sdk/Log.h"
#include "platform/core/Clock.h"
#include "platform/device/Screen.h"

namespace glacet::Ombrix::Ads {
namespace {

constexpr Vec2 kBannerSize{320, 100};

}  // namespace

void MockUpAdvertisement::Initialize(Ads::AdType adType, std::string adUnit) {
    _adType = adType;
    _adUnitId = std::move(adUnit);
}

std::int64_t MockUpAdvertisement::GetWatchedTime() const {
    return Clock::Current().UnixSeconds();
}

void MockUpAdvertisementService::Register(AdType adType, const std::string& adUnit) {
    // A second registration of a type changes nothing; the first unit stays.
    if (Find(adType)) return;
    // The comparison relies on the order of the enumerators: the accepted types lie from
    // `Interstitial` to `MREC`.
    if (adType < AdType::Interstitial || adType > AdType::MREC) {
        return Log::Error("There is no type for {}!\nadUnit : {}", NameOf(adType), adUnit);
    }
    Add(adType, std::make_unique<MockUpAdvertisement>(), adUnit);
}

void MockUpAdvertisementService::Show(AdType adType, ResultCallback resultCallback, Action<> fallbackCallback,
                                      const std::any& adEventData) {
    IAdvertisement* format = Find(adType);
    // Exactly one of the two callbacks is used here: the fallback without a format, otherwise the
    // result.
    if (!format) return fallbackCallback();
    format->Show(std::move(resultCallback), adEventData);
}

Rect MockUpAdvertisementService::GetBannerSize() const {
    // The origin is taken as the screen's middle, so a height of 1920 puts y at -960.
    return {0, -Screen::Size().y / 2, kBannerSize.x, kBannerSize.y};
}

}  // namespace glacet::Ombrix::Ads
