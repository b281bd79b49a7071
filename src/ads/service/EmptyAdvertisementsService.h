// TODO(crosspromo): delete this file once the facade builds OCrossPromotionAdvertisementsService
/// A back end that never has an advertisement.
#pragma once

#include "ads/service/AdvertisementsServiceBase.h"

namespace glacet::Ombrix::Ads {

class EmptyAdvertisementsService final : public AdvertisementsServiceBase {
public:
    void Initialize() override {}
    [[nodiscard]] bool IsAvailable() const override { return false; }
    void Register(AdType, const std::string&) override {}
    void SetConsentInformation(bool) override {}
    [[nodiscard]] Rect GetBannerSize() const override { return {}; }
};

}  // namespace glacet::Ombrix::Ads
