/*
 * Fills the middle of both end popups with either an advertisement or a store package, never the
 * two together. The derived popups call ShowMRECOrInitPackage from their Init, and Exit closes the
 * rectangle again.
 */
#include "screens/result/LevelEnd_Popup.h"

#include <fmt/format.h>

#include "ads/IAdvertisementManager.h"
#include "ads/rules/MRECConditionManager.h"
#include "framework/app/CoreServices.h"
#include "platform/inject/Container.h"
#include "platform/ui/Text.h"
#include "screens/store/Store_Popup.h"
#include "server/player/DataMgr.h"

namespace glacet {

void LevelEnd_Popup::ShowTitle(int level) const {
    Element<Text>("Title_Text")->text = fmt::format("Level {}", level);
}

void LevelEnd_Popup::ShowMRECOrInitPackage() {
    const DataMgr& data = *CoreServices::Data();
    const bool hasMrec = Inject<IMRECConditionManager>().IsAvailable(data.User.Level());
    // The rectangle takes precedence. The test for an empty list also guards the `front()` below,
    // which needs at least one package.
    const bool hasPackage = !hasMrec && !data.ShopPackageDatas.empty();
    // Set in both cases, so the buy button is hidden when the rectangle is shown and when there is
    // nothing to sell.
    Element<SceneObject>("IAPBuy_Button")->SetActive(hasPackage);
    if (hasPackage) InitPackageUI(data.ShopPackageDatas.front());
    if (hasMrec) CoreServices::AdvertisementManager()->Show(AdsEventType::COMMON_MREC);
}

void LevelEnd_Popup::CloseMREC() {
    CoreServices::AdvertisementManager()->CloseAds(Ombrix::Ads::AdType::MREC);
}

void LevelEnd_Popup::InitPackageUI(const ShopPackageData& package) {
    Element<Text>("JewelText")->text = std::to_string(package.Credit);
    Element<Text>("DropperCount")->text = std::to_string(package.Quantity1);
    Element<Text>("HammerCount")->text = std::to_string(package.Quantity2);
    Element<Text>("PropellerCount")->text = std::to_string(package.Quantity3);
    const StoreData offer = StoreData::Of(package);
    Element<Text>("PriceText")->text = offer.PriceText();
    // The offer is captured by value, since the local one ends with this method and the click
    // comes later.
    OnClick("IAPBuy_Button", [offer] { Store_Popup::BuyItem(offer.storeId, offer.lid, {}, true); });
}

}  // namespace glacet
