/*
 * Registers the component classes of the ad screens, the debug tool and the lobby icon in one
 * call.
 */
#include "crosspromo/CrossPromotionComponents.h"

#include "crosspromo/debug/DebugToolView.h"
#include "crosspromo/debug/SampleCode.h"
#include "crosspromo/list/CP_Icon.h"
#include "crosspromo/ui/CrossPromotionUI.h"
#include "crosspromo/utils/ScreenOrientationDetector.h"
#include "platform/scene/Template.h"

namespace glacet {

void RegisterCrossPromotionComponents() {
    using namespace Ombrix::CrossPromotion;
    // The ad screens and their parts come first, then the debug tool, the sample and the icon. A
    // new component class must be added to one of these lists to be registered here.
    RegisterComponents<CrossPromotionUI, CrossPromotionBannerUI, CrossPromotionInterstitialUI,
                       CrossPromotionRewardUI, CrossPromotionFullScreenImage, CrossPromotionFullScreenVideo,
                       CrossPromotionVideoPlayer, CrossPromotionGaugeUI, CrossPromotionSoundButton,
                       ScreenOrientationDetector>();
    RegisterComponents<DebugToolView, DebugToolInfoView, DebugToolEnvironmentView, DebugToolInterstitialView,
                       SampleCode, CP_Icon>();
}

}  // namespace glacet
