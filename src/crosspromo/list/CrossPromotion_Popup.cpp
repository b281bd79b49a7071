/*
 * Shows the picture passed in by CP_Icon, and on a tap reports the landing and the hit before it
 * opens the store address.
 */
#include "crosspromo/list/CrossPromotion_Popup.h"

#include "crosspromo/list/CPM.h"
#include "framework/app/AnalyticsEvents.h"
#include "framework/app/CoreServices.h"
#include "framework/app/GameEventManager.h"
#include "platform/device/Device.h"
#include "platform/ui/RawImage.h"

namespace glacet {

void CrossPromotion_Popup::Init() {
    OnClick("CpImg_RawImage", [this] { Clk_OpenCpUrl(); });
}

void CrossPromotion_Popup::Enter() {
    const auto* param = GetParam<CoressPromotionPopupParam>();
    if (!param) return;
    _info = param->CpInfo;
    // The entry is stored before this check, so a tap still works without a picture.
    if (!param->image_Tex) return;

    auto* picture = Element<RawImage>("CpImg_RawImage");
    picture->texture = param->image_Tex;
    picture->SetNativeSize();
}

void CrossPromotion_Popup::Clk_OpenCpUrl() {
    // With no entry to open, a tap just closes the popup.
    if (!_info) return Close();
    CoreServices::GameEvent()->Fire(CrossPromoLandedEvent{_info->DestinationApp.value_or("")});
    OmbrixSDK::CPM::CPM::Instance()->SendLod_Hit(_info->Id, _info->DestinationApp);
    Device::OpenUrl(_info->StoreUrl);
}

}  // namespace glacet
