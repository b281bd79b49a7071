/// The advertising back end over the mediation SDK, whose key is the setting `mediation.sdk_key`.
#pragma once

#include "ads/service/AdvertisementsServiceBase.h"

namespace glacet {
class IGameEventManager;
class IMediationSdk;
}  // namespace glacet

namespace glacet::Ombrix::Ads {

class MediationAdsService final : public AdvertisementsServiceBase {
public:
    MediationAdsService(IMediationSdk& sdk, IGameEventManager& gameEventManager);

    void Initialize() override;
    [[nodiscard]] bool IsAvailable() const override;
    /// The new format starts loading at once. An empty unit is ignored.
    void Register(AdType adType, const std::string& adUnit) override;
    void SetConsentInformation(bool value) override;
    [[nodiscard]] Rect GetBannerSize() const override;

private:
    [[nodiscard]] std::unique_ptr<IAdvertisement> CreateAdsPoolObj(AdType adsType) const;

    IMediationSdk& _sdk;
    IGameEventManager& _gameEventManager;
};

}  // namespace glacet::Ombrix::Ads
