/*
 * Finds the format for a type in the table and hands the call on to it. A type without a format is
 * no error: questions are answered with false, and loading or closing does nothing. Only `Show`
 * also asks whether the back end as a whole is available.
 */
#include "ads/service/AdvertisementsServiceBase.h"

#include "platform/core/Clock.h"

namespace glacet::Ombrix::Ads {

bool AdvertisementsServiceBase::IsAdReady(AdType adType) const {
    const IAdvertisement* format = Find(adType);
    return format && format->IsAdReady();
}

// Takes exactly one of three ways out. On the fallback's way `resultCallback` is not called here,
// so the fallback has to see to the answer itself.
void AdvertisementsServiceBase::Show(AdType adType, ResultCallback resultCallback, Action<> fallbackCallback,
                                     const std::any& adEventData) {
    // A registered format is passed over too while the back end is unavailable.
    if (IAdvertisement* format = IsAvailable() ? Find(adType) : nullptr) {
        format->Show(std::move(resultCallback), adEventData);
    } else if (fallbackCallback) {
        fallbackCallback();
    } else {
        resultCallback(false, false, adType);
    }
}

void AdvertisementsServiceBase::LoadAd(AdType adType) {
    if (IAdvertisement* format = Find(adType)) format->LoadAd();
}

void AdvertisementsServiceBase::CloseAds(AdType adType) {
    IAdvertisement* format = Find(adType);
    // A format with no show under way is left alone, so `Close` is not reached without one.
    if (format && format->IsRunning()) format->Close();
}

bool AdvertisementsServiceBase::IsAdsShowing(AdType adType) const {
    const IAdvertisement* format = Find(adType);
    return format && format->IsShowing();
}

std::int64_t AdvertisementsServiceBase::GetWatchedTime(AdType adType) const {
    const IAdvertisement* format = Find(adType);
    // Without a format the time is now, as if a show had just begun: the time since then comes out
    // as zero, not as decades.
    return format ? format->GetWatchedTime() : Clock::Current().UnixSeconds();
}

IAdvertisement* AdvertisementsServiceBase::Find(AdType adType) const {
    const auto found = _adsTable.find(adType);
    return found == _adsTable.end() ? nullptr : found->second.get();
}

void AdvertisementsServiceBase::Add(AdType adType, std::unique_ptr<IAdvertisement> format,
                                    const std::string& adUnit) {
    // `emplace` does not replace an entry: for a type already in the table the new format is
    // dropped and the old one is initialised again with this unit.
    _adsTable.emplace(adType, std::move(format)).first->second->Initialize(adType, adUnit);
}

void AdvertisementsServiceBase::AnnounceInitialized() {
    OnInitializedEvent.Raise();
    OnInitializedEvent.Clear();
}

}  // namespace glacet::Ombrix::Ads
