/*
 * Carries a show from its request to its answer. The catalogue turns the placement into a format,
 * and the combined service of mediation and cross-promotion shows it. While `_show` holds a
 * record, any further request other than a banner's is refused; OnWatched clears the record.
 * Banners leave no record.
 */
#include "ads/AdvertisementManager.h"

#include "ads/AdvertisementEvents.h"
#include "ads/OCrossPromotionKeyData.h"
#include "ads/mediation/MediationAdsService.h"
#include "ads/offers/AdsDataMgr.h"
#include "crosspromo/adapters/OCrossPromotionAdvertisementsService.h"
#include "framework/app/GameEventManager.h"
#include "framework/sdk/identity/GlacetUserInformation.h"
#include "platform/audio/Audio.h"
#include "platform/inject/Container.h"
#include "platform/services/ConsentService.h"
#include "platform/services/MediationSdk.h"

namespace glacet {
namespace {

using namespace Ombrix::Ads;

// Without a catalogue the format is None. Show does not stop at that: it handles None like the
// other formats that are not banners.
AdType FormatOf(AdsEventType placement) {
    const auto* catalogue = OmbrixAds::AdsDataMgr::Instance();
    return catalogue ? catalogue->GetAdsType(placement) : AdType::None;
}

std::unique_ptr<IOCrossPromotionCombinedAdvertisementsService> MakeCombinedService() {
    auto mediation =
        std::make_unique<MediationAdsService>(Inject<IMediationSdk>(), Inject<IGameEventManager>());
    auto crossPromotion = std::make_unique<OCrossPromotionAdvertisementsService>(
        OCrossPromotionKeyData::GetLiveKey(), /*debugMode=*/false, Inject<IGameEventManager>(),
        std::make_shared<QV::GlacetUserInformation>());
    return std::make_unique<OCrossPromotionCombinedAdvertisementsService>(std::move(crossPromotion),
                                                                          std::move(mediation));
}

}  // namespace

AdvertisementManager::AdvertisementManager() : _service(MakeCombinedService()) {}

// The service is not yet initialized when this returns, since the routine waits for two frames on
// the way.
void AdvertisementManager::InitializeService() {
    StartRoutine(this, DelayInitializeAds());
}

Routine AdvertisementManager::DelayInitializeAds() {
    co_await NextFrame();
    const ConsentStatus consent = Inject<IConsentService>().Status();
    // Consent is handed over before Initialize, so that the service has it when it starts. Any
    // status but these two counts as no consent.
    _service->SetConsentInformation(consent == ConsentStatus::NotRequired ||
                                    consent == ConsentStatus::Obtained);
    co_await NextFrame();
    _service->Initialize();
}

void AdvertisementManager::Register(AdType adType, const OmbrixAds::Data::Info& itemInfo) {
    _service->Register(adType, itemInfo.IdAosUnitForOmbrixMax.value_or(""));
}

void AdvertisementManager::Show(AdsEventType adEventType, ResultCallback resultCallback,
                                std::any adEventData) {
    const AdType type = FormatOf(adEventType);
    if (type == AdType::Banner) {
        // During a full-screen show the banner is only noted, and OnWatched brings it up at the
        // end.
        if (CheckFullScreenAds()) _show->needToShowBanner = true;
        if (!_show) _service->Show(type, std::move(resultCallback), adEventData);
    } else if (_show) {
        // Refused at once, as neither a success nor a cancellation. The running show is not
        // touched.
        resultCallback(false, false, type);
    } else {
        BeginShow(adEventType, type, std::move(resultCallback), adEventData);
    }
}

// Judged by the record and not by the service, so it is already true while the service's Show is
// still being called.
bool AdvertisementManager::CheckFullScreenAds() const {
    return _show && IsFullScreen(_show->type);
}

bool AdvertisementManager::IsReady(AdsEventType adEventType) const {
    return _service->IsAdReady(FormatOf(adEventType));
}

void AdvertisementManager::BeginShow(AdsEventType placement, AdType type, ResultCallback resultCallback,
                                     const std::any& adEventData) {
    // Stored first, for the answer may come before the service returns.
    _show = {placement, type, _service->IsAdsShowing(AdType::Banner), Audio::Current().Volume(),
             std::move(resultCallback)};
    // The record above has already taken the banner's state and the volume. Read after these two
    // calls, they would be false and 0, and the end of the show would restore nothing.
    if (IsFullScreen(type)) {
        Audio::Current().SetVolume(0);
        _service->CloseAds(AdType::Banner);
    }
    // The format that the service reports is dropped, and OnWatched uses the recorded one.
    _service->Show(type,
                   {this, [this](bool success, bool canceled, AdType) { OnWatched(success, canceled); }},
                   adEventData);
}

void AdvertisementManager::OnWatched(bool success, bool canceled) {
    // The record is taken out before anything else runs, so a listener or the callback can start
    // the next show from here. An answer that finds no record is ignored.
    const std::optional<AdShowInfo> show = std::exchange(_show, std::nullopt);
    if (!show) return;
    if (IsFullScreen(show->type)) {
        // Set if the banner was up when the show began, or if it was asked for in the meantime.
        if (show->needToShowBanner) _service->Show(AdType::Banner, {}, {});
        Audio::Current().SetVolume(show->volume);
    }
    Inject<IGameEventManager>().Fire(
        AdvertisementWatchedEvent{success, canceled, show->type, static_cast<int>(show->placement)});
    show->resultCallback(success, canceled, show->type);
}

}  // namespace glacet
