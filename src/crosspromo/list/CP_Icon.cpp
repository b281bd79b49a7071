/*
 * Registers itself with CPM under its list index when it wakes, and is later filled through SetUp.
 * A tap reports the impression, both as a game event and to the list server, then opens the popup
 * with the entry and its larger picture.
 */
#include "crosspromo/list/CP_Icon.h"

#include "crosspromo/list/CrossPromotion_Popup.h"
#include "framework/app/AnalyticsEvents.h"
#include "framework/app/CoreServices.h"
#include "framework/app/GameEventManager.h"
#include "framework/ui/UiMgr.h"
#include "platform/scene/Properties.h"
#include "platform/ui/Button.h"

namespace glacet {

using OmbrixSDK::CPM::CPM;

void CP_Icon::Configure(const Properties& properties) {
    CpIdx = properties.Int("cpIdx");
    _cpImage = properties.Ref<RawImage>("cp_Image");
    // The object named "cp_Image" must carry both a RawImage and a Button.
    properties.Ref<Button>("cp_Image")->OnClick.Add(this, &CP_Icon::Clk_Show);
}

void CP_Icon::Awake() {
    CPM::Instance()->Register(CpIdx, this);
}

void CP_Icon::SetUp(std::shared_ptr<Texture> iconTex, std::shared_ptr<Texture> imageTex,
                    const OmbrixSDK::CPM::CP_Info& info) {
    _cpImage->texture = std::move(iconTex);
    _imageTex = std::move(imageTex);
    _cpInfo = info;
}

void CP_Icon::Clk_Show() {
    // Until SetUp has run there is no entry, and a tap does nothing.
    if (!_cpInfo) return;
    CoreServices::GameEvent()->Fire(CrossPromoImpressionEvent{_cpInfo->DestinationApp.value_or("")});
    CPM::Instance()->SendLog_View(_cpInfo->Id, _cpInfo->DestinationApp);

    CrossPromotion_Popup::CoressPromotionPopupParam param;
    param.CpInfo = _cpInfo;
    param.image_Tex = _imageTex;
    CoreServices::Ui()->OpenPopup<CrossPromotion_Popup>(UiType::CrossPromotion, param);
}

}  // namespace glacet
