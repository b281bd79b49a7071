/*
 * Fills the console with commands for testing advertisements, the board and the consent, and
 * shares the log as a file. Awake registers free functions that look up their service only when
 * the command runs, so registering does not need the services yet. Start then moves on to the
 * first scene, while this object stays alive with its commands. Sharing takes the text from the
 * console, writes it to the data folder and hands that file to the share sheet.
 */
#include "devtools/console/DebugTools.h"

#include <fmt/chrono.h>

#include "ads/AdvertisementEvents.h"
#include "ads/IAdvertisementManager.h"
#include "ads/OCrossPromotionKeyData.h"
#include "ads/offers/AdsDataMgr.h"
#include "ads/rules/BannerConditionManager.h"
#include "board/engine/GameEngine.h"
#include "crosspromo/core/CrossPromotionSdk.h"
#include "devtools/console/DebugConsole.h"
#include "framework/app/ConsentManager.h"
#include "framework/app/GameEventManager.h"
#include "framework/sdk/legacy/AdvertisementIdentifier.h"
#include "framework/services/Tools.h"
#include "platform/core/Log.h"
#include "platform/core/Strings.h"
#include "platform/device/Device.h"
#include "platform/device/Screen.h"
#include "platform/inject/Container.h"
#include "platform/scene/Properties.h"
#include "platform/scene/Scene.h"
#include "platform/services/MediationSdk.h"
#include "platform/services/ShareSheet.h"
#include "platform/storage/Files.h"
#include "platform/ui/Button.h"
#include "server/account/deletion/DeleteAccountManager.h"

namespace glacet {
namespace {

// The identifier arrives through a callback, so the line may appear after the command has
// returned.
void LogAdvertisingId() {
    AdvertisingId::RequestAdvertisingId([](const std::string& id, bool isTracking, const std::string& error) {
        LogInfo("advertisingId {} {} {}", id, BoolText(isTracking), error);
    });
}

void ShowMediationDebugger() {
    Inject<IMediationSdk>().ShowMediationDebugger();
}

void SetAdTestDevice() {
    AdvertisingId::RequestAdvertisingId([](const std::string& id, bool, const std::string&) {
        // An empty identifier would register no device, so the command stops here and says so.
        if (id.empty())
            return LogError("Didn't set the device as a test device. maybe IDFA/GAID is disabled.");
        Inject<IMediationSdk>().SetTestDeviceAdvertisingIdentifiers({id});
    });
}

// With "setmove 5" the count becomes 5 and play goes on. With "setmove 0" the turn has to end as
// well: a running turn does that itself, an engine at rest is started for it.
void SetMove(int moves) {
    // Not from the container, which would make an engine if there were none.
    auto* engine = Scene::Current().FindComponent<GameEngine>();
    // An engine in the state None is treated like a missing one.
    if (!engine || engine->State() == GameEngine::GameState::None)
        return LogError("Can't resolve GameEngine");
    if (moves < 0) return LogWarning("The number of moves cannot be negative.");

    // Read before the count changes, so that it tells how the engine stood when the command came.
    const bool isAtRest = engine->IsWaitingForTap();
    engine->RxCurMove().Set(moves);
    // Only the end of a turn notices that the moves have run out, and the player could start no other.
    if (moves == 0 && isAtRest) engine->StartEngine();
}

// Also a placement that the catalogue lacks, which the facade answers as not shown.
void ShowAd(int placement) {
    Inject<IAdvertisementManager>().Show(static_cast<AdsEventType>(placement));
}

// The type is a template argument because AddCommand takes a handler without parameters. Each
// format thus gets a function of its own.
template <Ombrix::Ads::AdType type>
void CloseAds() {
    Inject<IAdvertisementManager>().CloseAds(type);
}

void SetAspect(float aspectRatio) {
    // Zero is accepted; only values below it are refused.
    if (aspectRatio < 0) return LogWarning("The aspect ratio cannot be negative.");
    Inject<IBannerConditionByResolution>().SetCondition(aspectRatio);
    // Fired after the condition is set, so that listeners that read it find the new value.
    Inject<IGameEventManager>().Fire(BannerSettingsUpdatedEvent{});
}

void LogAspect() {
    // Height over width: 1080x1920 gives about 1.78, and the same screen on its side about 0.56.
    // Values for "setaspect" can be compared with this.
    LogInfo("Current Aspect Ratio: {}", Screen::Size().y / Screen::Size().x);
}

void LogDpi() {
    LogInfo("Current DPI: {}", Screen::Dpi());
}

void EnableDeleteButton() {
    // Only sets a flag in the shared account data. A view has to read it before anything changes
    // on the screen.
    DeleteAccountData->DebugEnableWithdrawButton = true;
}

void EnableBiddingTestMode() {
    OmbrixAds::AdsDataMgr::Instance()->EnableHeaderBiddingTestMode();
}

void EnableBiddingTestProfile() {
    OmbrixAds::AdsDataMgr::Instance()->EnableHeaderBiddingTestProfile();
}

void OpenPromotionDebugger() {
    // The debugger is given both keys, the one for development and the one for live use.
    Ombrix::CrossPromotion::CrossPromotionSdk::OpenDebugger(OCrossPromotionKeyData::GetDevKey(),
                                                            OCrossPromotionKeyData::GetLiveKey());
}

}  // namespace

// Runs before Awake can use the console, which it finds here.
void DebugTools::Configure(const Properties& properties) {
    _console = properties.Ref<DebugConsole>("DebugConsole");
    properties.Ref<Button>("share_Button")->OnClick.Add(this, &DebugTools::ShareLogs);
}

void DebugTools::Awake() {
    using Ombrix::Ads::AdType;
    // Start loads another scene, which would otherwise take this object and its commands with it.
    Object().KeepAcrossScenes();
    // Names are typed exactly as written here. An empty description leaves out the colon in the
    // list of commands.
    _console->AddCommand("adid", "", {this, LogAdvertisingId});
    _console->AddCommand("mediationtool", "", {this, ShowMediationDebugger});
    _console->AddCommand("setadtestdevice", "", {this, SetAdTestDevice});
    // The kind of Add method decides what may follow the name: "setmove 2.5" is refused, since a
    // whole number is asked for.
    _console->AddIntCommand("setmove", "", {this, SetMove});
    _console->AddIntCommand("showad", "", {this, ShowAd});
    _console->AddCommand("closebanner", "", {this, CloseAds<AdType::Banner>});
    _console->AddCommand("closemrec", "", {this, CloseAds<AdType::MREC>});
    _console->AddFloatCommand("setaspect", "Set aspect ratio condition for ad banner", {this, SetAspect});
    _console->AddCommand("getaspect", "Show current screen aspect ratio", {this, LogAspect});
    _console->AddCommand("dpi", "", {this, LogDpi});
    _console->AddCommand("delete", "", {this, EnableDeleteButton});
    _console->AddCommand("pmmode", "", {this, EnableBiddingTestMode});
    _console->AddCommand("pmprofile", "", {this, EnableBiddingTestProfile});
    _console->AddCommand("ncp", "Show Ombrix CrossPromotion Debugger", {this, OpenPromotionDebugger});
    _console->AddCommand("resetconsent", "Reset Consent", {this, ConsentManager::ResetConsent});
}

void DebugTools::Start() {
    Scene::Current().LoadAsync("StartScene");
}

void DebugTools::ShareLogs() const {
    // Logged before the text is collected, so that the shared file can include this line too.
    LogInfo("Share logs");
    const std::tm now = Tools::UnixTimeStampToDateTime(Clock::Current().UnixSeconds());
    // Day, month, year and time down to the second, joined by hyphens, because the colons and
    // slashes of a usual date are not allowed in file names everywhere. Two shares within one
    // second use the same name.
    const std::filesystem::path file = Files::DataDir() / fmt::format("{:%d-%m-%Y--%H-%M-%S}.txt", now);
    // Without a file there is nothing to share, so a failed write ends here with the path in the
    // log.
    if (!Files::Write(file, _console->GetAllLogs())) return LogError("{} cannot be written.", file.string());
    // Checked after the write: the editor opens no share sheet, but the file exists and the
    // message tells where.
    if (Device::Platform() == TargetPlatform::Editor)
        return LogError("This doesn't support in this editor. please find the logs file in {}",
                        file.string());

    // For people to read, in the subject and the text, so it may contain the slashes and colons
    // that the file name avoids.
    const std::string date = fmt::format("{:%x %X}", now);
    Inject<IShareSheet>().Share(
        {.file = file,
         .subject = fmt::format("Kelpwick {}", date),
         .text = fmt::format("Date: {}\nOS Version: {}\nDevice Type: {}\nDevice Model: {}\n", date,
                             Device::OperatingSystem(), Device::Type(), Device::Model())});
}

}  // namespace glacet
