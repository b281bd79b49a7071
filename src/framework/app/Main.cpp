#include "framework/app/Main.h"

#include "ads/IAdvertisementManager.h"
#include "framework/app/ConsentManager.h"
#include "framework/app/CoreServices.h"
#include "framework/app/SplashScreen.h"
#include "framework/app/states/StateMgr.h"
#include "framework/ui/UiMgr.h"
#include "platform/scene/Properties.h"

namespace glacet {

void Main::Configure(const Properties& properties) {
    if (auto* splash = properties.Ref<SplashScreen>("splashScreen")) {
        splash->EndSplashScreenAnimationCallback.Add(this, &Main::InitFacebook);
    }
}

void Main::InitFacebook() {
    // TODO(server): FacebookManager::Instance()->Init({this, [this](bool) { CheckConsent(); }}, {});
    CheckConsent();
}

void Main::CheckConsent() {
    ConsentManager::CheckConsentInformation({this, [this] { StartCoroutine(Init()); }});
}

Routine Main::Init() {
    co_await NextFrame();
    CoreServices::Ui()->Init();
    // TODO(server): NetMgr::Init(Info()->LiveServerUrl, a new Sender_RxHttp), then BillMgr::Init
    CoreServices::AdvertisementManager()->InitializeService();
    CoreServices::State()->Change(State::Title);
}

}  // namespace glacet
