/// The cross-promotion SDK as one back end of the game's advertising. It owns an adapter for each format that
/// has been registered.
#pragma once

#include <memory>
#include <string>

#include "ads/service/AdvertisementsServiceBase.h"
#include "framework/app/GameEventManager.h"
#include "framework/sdk/identity/IUserInformation.h"

namespace glacet::Ombrix::Ads {

class OCrossPromotionAdvertisementsService final : public AdvertisementsServiceBase {
public:
    OCrossPromotionAdvertisementsService(std::string sdkKey, bool debugMode,
                                         IGameEventManager& gameEventManager,
                                         std::shared_ptr<IUserInformation> userInformation);

    /// `OnInitializedEvent` follows when the session is answered.
    void Initialize() override;
    [[nodiscard]] bool IsAvailable() const override;
    /// House ads have no ad units.
    void Register(AdType adType, const std::string& adUnit) override;
    void SetConsentInformation(bool) override {}
    [[nodiscard]] Rect GetBannerSize() const override { return {}; }

private:
    /// Null for a format that the SDK lacks.
    [[nodiscard]] std::unique_ptr<IAdvertisement> CreateAdsPoolObj(AdType adType) const;

    std::string _sdkKey;
    bool _debugMode;
    IGameEventManager& _gameEventManager;
    std::shared_ptr<IUserInformation> _userInformation;
    Subscription _passedOnHandlers;
};

}  // namespace glacet::Ombrix::Ads
