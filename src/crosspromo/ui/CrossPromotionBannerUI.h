/// The house banner: a picture that counts as watched the moment it shows. A tap is not reported.
#pragma once

#include "crosspromo/data/AdInfo.h"
#include "platform/ui/Image.h"

namespace glacet::Ombrix::CrossPromotion::inline UI {

class CrossPromotionBannerUI final : public Component {
public:
    void Configure(const Properties& properties) override;

    /// False, with nothing shown, when the media is no picture.
    [[nodiscard]] bool ShowAd(const AdInfo& adInfo, const AdResource& resource,
                              const AdInfoCallback& successCallback);
    void CloseAd();

private:
    void OnScreenClicked();

    Image* _bannerImage = nullptr;
    AdInfo _adInfo;
};

}  // namespace glacet::Ombrix::CrossPromotion::inline UI
