#include "framework/app/CoreServices.h"

#include "ads/IAdvertisementManager.h"
#include "framework/app/GameEventManager.h"
#include "framework/app/states/StateMgr.h"
#include "framework/sdk/ICoroutineManager.h"
#include "framework/services/AudioMgr.h"
#include "framework/services/ResMgr.h"
#include "framework/services/Tools.h"
#include "framework/ui/UiMgr.h"
#include "platform/inject/Container.h"
#include "platform/scene/Properties.h"

namespace glacet {
namespace {

template <class Service>
Service* Injected() {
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
    return nullptr;  // TODO(server): Injected<IDeleteAccountManager>()
}

void CoreServices::Configure(const Properties& properties) {
    _stateMgr = properties.Ref<StateMgr>("StateMgr");
    _uiMgr = properties.Ref<UiMgr>("UiMgr");
    _resMgr = properties.Ref<ResMgr>("ResMgr");
    _audioMgr = properties.Ref<AudioMgr>("AudioMgr");
    _tools = properties.Ref<glacet::Tools>("Tools");

    // TODO(server): _netMgr = properties.OptionalRef<NetMgr>("NetMgr"); likewise data, auth, info, bill, time
    // TODO(ads): _analytics = properties.OptionalRef<OmbrixAnalytics>("Analytics");
}

}  // namespace glacet
