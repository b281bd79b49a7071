/*
 * Presents the cross-promotion SDK as an advertising service. `Initialize` opens the SDK's session
 * and passes its success on, while `Register` builds the adapter for a format and hands it to the
 * base class, which looks it up from then on.
 */
#include "crosspromo/adapters/OCrossPromotionAdvertisementsService.h"

#include "crosspromo/adapters/OCrossPromotionAds.h"
#include "crosspromo/core/CrossPromotionCallbacks.h"
#include "crosspromo/core/CrossPromotionSdk.h"
#include "framework/sdk/Log.h"

namespace glacet::Ombrix::Ads {

namespace Sdk = CrossPromotion::CrossPromotionSdk;

OCrossPromotionAdvertisementsService::OCrossPromotionAdvertisementsService(
    std::string sdkKey, bool debugMode, IGameEventManager& gameEventManager,
    std::shared_ptr<IUserInformation> userInformation)
    : _sdkKey(std::move(sdkKey)),
      _debugMode(debugMode),
      _gameEventManager(gameEventManager),
      _userInformation(std::move(userInformation)) {}

void OCrossPromotionAdvertisementsService::Initialize() {
    // Dropping the earlier subscription keeps a repeated call from announcing success twice. The
    // new one is made before the SDK starts, so that an early answer is heard.
    _passedOnHandlers.Dispose();
    _passedOnHandlers = CrossPromotion::CrossPromotionCallbacks->OnInitializedEvent.Add(
        this, [this] { AnnounceInitialized(); });
    Sdk::Initialize(_sdkKey, _debugMode, _userInformation);
}

bool OCrossPromotionAdvertisementsService::IsAvailable() const {
    return Sdk::IsInitialized();
}

void OCrossPromotionAdvertisementsService::Register(AdType adType, const std::string&) {
    // The first registration of a format stands. A second adapter would subscribe to the same SDK
    // events again.
    if (adType == AdType::None || Find(adType)) return;
    if (auto adapter = CreateAdsPoolObj(adType)) {
        Add(adType, std::move(adapter), {});
    } else {
        Log::Error("There is no type for {}!", NameOf(adType));
    }
}

std::unique_ptr<IAdvertisement> OCrossPromotionAdvertisementsService::CreateAdsPoolObj(AdType adType) const {
    switch (adType) {
        case AdType::Interstitial: return std::make_unique<OCrossPromotionInterstitialAds>();
        case AdType::Reward: return std::make_unique<OCrossPromotionRewardAds>();
        case AdType::Banner: return std::make_unique<OCrossPromotionBannerAds>(_gameEventManager);
        // `Register` logs this null as an error and adds nothing.
        default: return nullptr;
    }
}

}  // namespace glacet::Ombrix::Ads
