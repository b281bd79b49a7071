/*
 * Runs start-up as a chain in which each step begins the next: splash, Facebook, consent,
 * services, title. Callbacks carry it up to the consent step, and a routine on this component does
 * the rest.
 */
#include "framework/app/Main.h"

#include "ads/IAdvertisementManager.h"
#include "framework/app/ConsentManager.h"
#include "framework/app/CoreServices.h"
#include "framework/app/SplashScreen.h"
#include "framework/app/states/StateMgr.h"
#include "framework/ui/UiMgr.h"
#include "framework/ui/title/TitleSceneUi.h"
#include "platform/scene/Properties.h"
#include "server/account/facebook/FacebookManager.h"
#include "server/net/AppInfo.h"
#include "server/net/NetMgr.h"
#include "server/net/Sender_RxHttp.h"
#include "server/store/BillMgr.h"

namespace glacet {

void Main::Configure(const Properties& properties) {
    // Started before the splash is hooked up, so that the decoding has the whole splash to run in.
    _title = TitleSceneUi::Prepare();
    if (auto* splash = properties.Ref<SplashScreen>("splashScreen")) {
        splash->EndSplashScreenAnimationCallback.Add(this, &Main::InitFacebook);
    }
}

void Main::InitFacebook() {
    // The login callback has nothing to do, but without one a remembered login would not load its friends.
    FacebookManager::Instance()->Init({this, [this](bool) { CheckConsent(); }},
                                      {*FacebookManager::Instance(), [](bool) {}});
}

void Main::CheckConsent() {
    ConsentManager::CheckConsentInformation({this, [this] { StartCoroutine(Init()); }});
}

Routine Main::Init() {
    // Puts the services' start in a later frame than the consent callback.
    co_await NextFrame();
    InitServices();
    CoreServices::State()->Change(State::Title);
}

// Uses the managers without null tests, so it needs the full set of app services, not the board's
// alone.
void Main::InitServices() {
    CoreServices::Ui()->Init();
    CoreServices::Net()->Init(AppInfo::LiveServerUrl(), std::make_unique<Sender_RxHttp>());
    CoreServices::Bill()->Init();
    CoreServices::AdvertisementManager()->InitializeService();
}

}  // namespace glacet
