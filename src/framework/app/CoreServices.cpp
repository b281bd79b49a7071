/*
 * Connects the locator to its managers: `Configure` takes the scene's own from the properties,
 * while four services come from the injection container on each call. Until `Configure` has run,
 * the field accessors give null. The container accessors don't depend on it, only on there being
 * an instance.
 */
#include "framework/app/CoreServices.h"

#include "ads/IAdvertisementManager.h"
#include "ads/analytics/OmbrixAnalytics.h"
#include "framework/app/GameEventManager.h"
#include "framework/app/states/StateMgr.h"
#include "framework/sdk/ICoroutineManager.h"
#include "framework/services/AudioMgr.h"
#include "framework/services/ResMgr.h"
#include "framework/services/Tools.h"
#include "framework/ui/UiMgr.h"
#include "platform/inject/Container.h"
#include "platform/scene/Properties.h"
#include "server/account/AuthMgr.h"
#include "server/account/deletion/DeleteAccountManager.h"
#include "server/net/AppInfo.h"
#include "server/net/NetMgr.h"
#include "server/player/DataMgr.h"
#include "server/player/TimeMgr.h"
#include "server/store/BillMgr.h"

namespace glacet {
namespace {

template <class Service>
Service* Injected() {
    // The instance serves only as a sign that the app is still running. Once it is null, the
    // container isn't asked at all, which is how these four keep the same null rule as the fields.
    return CoreServices::Instance() ? &Inject<Service>() : nullptr;
}

}  // namespace

IGameEventManager* CoreServices::GameEvent() {
    return Injected<IGameEventManager>();
}

ICoroutineManager* CoreServices::CoroutineManager() {
    return Injected<ICoroutineManager>();
}

IAdvertisementManager* CoreServices::AdvertisementManager() {
    return Injected<IAdvertisementManager>();
}

IDeleteAccountManager* CoreServices::DeleteAccountManager() {
    return Injected<IDeleteAccountManager>();
}

void CoreServices::Configure(const Properties& properties) {
    _stateMgr = properties.Ref<StateMgr>("StateMgr");
    _uiMgr = properties.Ref<UiMgr>("UiMgr");
    _resMgr = properties.Ref<ResMgr>("ResMgr");
    _audioMgr = properties.Ref<AudioMgr>("AudioMgr");
    _tools = properties.Ref<glacet::Tools>("Tools");

    // A run of the board alone lacks the managers from here on, so code shared with it must test
    // these accessors for null even while the app runs.
    _netMgr = properties.OptionalRef<NetMgr>("NetMgr");
    _dataMgr = properties.OptionalRef<DataMgr>("DataMgr");
    _authMgr = properties.OptionalRef<AuthMgr>("AuthMgr");
    _appInfo = properties.OptionalRef<AppInfo>("AppInfo");
    _billMgr = properties.OptionalRef<BillMgr>("BillMgr");
    _timeMgr = properties.OptionalRef<TimeMgr>("TimeMgr");
    _analytics = properties.OptionalRef<OmbrixAnalytics>("Analytics");
}

}  // namespace glacet
