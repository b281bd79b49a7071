#include "ads/layout/AdBannerController.h"

#include "ads/AdvertisementEvents.h"
#include "ads/IAdvertisementManager.h"
#include "ads/layout/BannerUtils.h"
#include "ads/rules/BannerConditionManager.h"
#include "framework/app/CoreServices.h"
#include "framework/app/FrameworkEvents.h"
#include "framework/app/GameEventManager.h"
#include "framework/app/states/StateMgr.h"
#include "platform/device/Screen.h"
#include "platform/inject/Container.h"
#include "server/player/DataMgr.h"

namespace glacet {

void AdBannerController::Awake() {
    Object().KeepAcrossScenes();
    const auto update = [](const auto&) { UpdateBanner(); };
    auto& events = Inject<IGameEventManager>();
    events.RegisterEvent<SceneChangedEvent>(this, update);
    events.RegisterEvent<BannerSettingsUpdatedEvent>(this, update);
    events.RegisterEvent<AdvertisementDataInitializedEvent>(this, update);
    _screenSize = Screen::Size();
}

void AdBannerController::Update() {
    if (std::exchange(_screenSize, Screen::Size()) != Screen::Size()) UpdateBanner();
}

void AdBannerController::UpdateBanner() {
    auto& advertisements = Inject<IAdvertisementManager>();
    const bool isWanted = CoreServices::State()->CurState() != State::Title &&
                          Inject<IBannerConditionManager>().IsAvailable(CoreServices::Data()->User.Level());
    if (!isWanted) {
        advertisements.CloseAds(Ombrix::Ads::AdType::Banner);
    } else if (!BannerUtils::IsBannerShowing()) {
        advertisements.Show(AdsEventType::OPTION_LOBBY);
    }
}

}  // namespace glacet
