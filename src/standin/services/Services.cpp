#include "standin/services/Services.h"

#include "platform/inject/Container.h"
#include "standin/services/ConsentStandIn.h"
#include "standin/services/MarketingStandIns.h"
#include "standin/services/PluginStandIn.h"
#include "standin/services/PurchaseStandIn.h"
#include "standin/services/PushStandIn.h"
#include "standin/services/ShareStandIn.h"
#include "standin/services/SignInStandIn.h"
#include "standin/services/SocialStandIn.h"
#include "standin/services/TrackingStandIn.h"
#include "standin/services/mediation/MediationStandIn.h"

namespace glacet::standin {

void InstallServices(Container& container) {
    container.BindSingle<ConsentStandIn, IConsentService>();
    container.BindSingle<SocialStandIn, ISocialSdk>();
    container.BindSingle<SignInStandIn, ISignInService>();
    container.BindSingle<PurchaseStandIn, IPurchaseService>();
    container.BindSingle<PushStandIn, IPushMessaging>();
    container.BindSingle<TrackingStandIn, ITrackingPrompt>();
    container.BindSingle<PluginStandIn, IAdvertisingIdentifierPlugin, IAdvertisingIdClient,
                         ISystemLanguagePlugin>();
    container.BindSingle<ShareStandIn, IShareSheet>();
    container.BindSingle<MediationStandIn, IMediationSdk>();
    container.BindSingle<HeaderBiddingStandIn, IHeaderBiddingSdk>();
    container.BindSingle<AttributionStandIn, IAttributionSdk>();
}

}  // namespace glacet::standin
