#include "crosspromo/ui/CrossPromotionBannerUI.h"

#include "platform/device/Device.h"
#include "platform/scene/Properties.h"
#include "platform/ui/Button.h"

namespace glacet::Ombrix::CrossPromotion::inline UI {

void CrossPromotionBannerUI::Configure(const Properties& properties) {
    _bannerImage = properties.Ref<Image>("bannerImage");
    properties.Ref<Button>("bannerImage")->OnClick.Add(this, &CrossPromotionBannerUI::OnScreenClicked);
}

bool CrossPromotionBannerUI::ShowAd(const AdInfo& adInfo, const AdResource& resource,
                                    const AdInfoCallback& successCallback) {
    const auto* sprite = std::get_if<SpriteRef>(&resource);
    if (!sprite) return false;
    _adInfo = adInfo;
    _bannerImage->sprite = *sprite;
    Object().SetActive(true);
    successCallback(adInfo);
    return true;
}

void CrossPromotionBannerUI::CloseAd() {
    Object().SetActive(false);
    _bannerImage->sprite = nullptr;
}

void CrossPromotionBannerUI::OnScreenClicked() {
    Device::OpenUrl(_adInfo.LadingDestination);
}

}  // namespace glacet::Ombrix::CrossPromotion::inline UI
