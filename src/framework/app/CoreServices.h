/// The service locator: the way to each manager that lives as long as the app. It sits, with the managers, in
/// `Prefabs/Core/AppServices`. Include the header of the manager that you use.
///
/// Every accessor gives null once the app quits, so what runs in `OnDisable` or `OnDestroy` must not count
/// on them. A run of the board alone (`Prefabs/Core/FrameworkServices`) has no server or analytics managers.
#pragma once

#include "framework/app/MonoSingleton.h"

namespace glacet {

class AppInfo;
class AudioMgr;
class AuthMgr;
class BillMgr;
class DataMgr;
class IAdvertisementManager;
class ICoroutineManager;
class IDeleteAccountManager;
class IGameEventManager;
class NetMgr;
class OmbrixAnalytics;
class ResMgr;
class StateMgr;
class TimeMgr;
class Tools;
class UiMgr;

class CoreServices final : public MonoSingleton<CoreServices> {
public:
    static StateMgr* State() { return Field(&CoreServices::_stateMgr); }
    static NetMgr* Net() { return Field(&CoreServices::_netMgr); }
    static DataMgr* Data() { return Field(&CoreServices::_dataMgr); }
    static UiMgr* Ui() { return Field(&CoreServices::_uiMgr); }
    static AuthMgr* Auth() { return Field(&CoreServices::_authMgr); }
    static ResMgr* Res() { return Field(&CoreServices::_resMgr); }
    static AppInfo* Info() { return Field(&CoreServices::_appInfo); }
    static BillMgr* Bill() { return Field(&CoreServices::_billMgr); }
    static TimeMgr* Time() { return Field(&CoreServices::_timeMgr); }
    static AudioMgr* Audio() { return Field(&CoreServices::_audioMgr); }
    static glacet::Tools* Tools() { return Field(&CoreServices::_tools); }
    static OmbrixAnalytics* Analytics() { return Field(&CoreServices::_analytics); }

    /// These come from the injection container.
    static IGameEventManager* GameEvent();
    static ICoroutineManager* CoroutineManager();
    static IAdvertisementManager* AdvertisementManager();
    static IDeleteAccountManager* DeleteAccountManager();

    void Configure(const Properties& properties) override;

private:
    template <class Manager>
    static Manager* Field(Manager* CoreServices::*field) {
        const CoreServices* services = Instance();
        return services ? services->*field : nullptr;
    }

    StateMgr* _stateMgr = nullptr;
    NetMgr* _netMgr = nullptr;
    DataMgr* _dataMgr = nullptr;
    UiMgr* _uiMgr = nullptr;
    AuthMgr* _authMgr = nullptr;
    ResMgr* _resMgr = nullptr;
    AppInfo* _appInfo = nullptr;
    BillMgr* _billMgr = nullptr;
    TimeMgr* _timeMgr = nullptr;
    AudioMgr* _audioMgr = nullptr;
    glacet::Tools* _tools = nullptr;
    OmbrixAnalytics* _analytics = nullptr;
};

}  // namespace glacet
