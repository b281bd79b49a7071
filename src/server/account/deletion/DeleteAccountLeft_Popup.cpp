#include "server/account/deletion/DeleteAccountLeft_Popup.h"

#include <algorithm>
#include <chrono>

#include "framework/app/CoreServices.h"
#include "framework/app/states/StateMgr.h"
#include "framework/ui/popups/ConnectionFailure.h"
#include "platform/ui/Text.h"
#include "server/account/AuthMgr.h"
#include "server/account/deletion/DeleteAccountComplete_Popup.h"
#include "server/account/deletion/DeleteAccountManager.h"

namespace glacet {
namespace {

constexpr double kUpdateSeconds = 5;
/// With less than this left, the next update would come too late.
constexpr double kLastSeconds = 6;
constexpr double kSecondsPerHour = 3600;
constexpr int kHoursPerDay = 24;

void LogOut() {
    AuthMgr* auth = CoreServices::Auth();
    if (CoreServices::State()->CurState() != State::Lobby) return auth->AllPlatformLogout();
    if (AuthMgr::IsFbLogin()) return auth->FacebookLogout();
    if (AuthMgr::IsAppleLogin()) auth->AppleLogout();
}

DeleteAccountPlatformType AccountToRestore() {
    const DeleteAccountPlatformType inUse = CoreServices::Auth()->AccountType;
    return inUse != DeleteAccountPlatformType::None ? inUse : PlatformOf(CurrentLoginKind());
}

}  // namespace

void DeleteAccountLeft_Popup::Init() {
    if (const auto* param = GetParam<DeleteAccountLeftParam>()) _param = *param;
    _openedAtMilliseconds = Clock::Current().UnixMilliseconds();
    ShowTimeLeft();

    OnClick("Close", [this] { OnClickClose(); });
    OnEscape([this] { OnClickClose(); });
    OnClick("Confirm", [this] { OnClickProceed(); });
    StartCoroutine(CountDown());
}

Routine DeleteAccountLeft_Popup::CountDown() {
    co_await NextFrame();
    while (SecondsLeft() >= kLastSeconds) {
        ShowTimeLeft();
        co_await Seconds(kUpdateSeconds);
    }
    _isClicked = true;
    Close();
    DeleteAccountComplete_Popup::Open(DeleteAccountType::Notice);
}

double DeleteAccountLeft_Popup::SecondsLeft() const {
    const std::chrono::duration<double> open =
        std::chrono::milliseconds(Clock::Current().UnixMilliseconds() - _openedAtMilliseconds);
    return static_cast<double>(_param.RemainTime) - open.count();
}

void DeleteAccountLeft_Popup::ShowTimeLeft() const {
    const double seconds = std::max(SecondsLeft(), 0.0);
    const auto hours = static_cast<std::int64_t>(seconds / kSecondsPerHour);
    Element<Text>("RemainTimeText")->text =
        fmt::format("{}D {:02}H left", hours / kHoursPerDay, hours % kHoursPerDay);
    Element<SceneObject>("RemainTimer")->SetActive(seconds > kSecondsPerHour);
    Element<SceneObject>("BeingDeleted")->SetActive(seconds <= kSecondsPerHour);
}

void DeleteAccountLeft_Popup::OnClickClose() {
    if (std::exchange(_isClicked, true)) return;
    LogOut();
    Close();
    _param.IntroCloseCallback();
}

void DeleteAccountLeft_Popup::OnClickProceed() {
    if (std::exchange(_isClicked, true)) return;
    const auto onRefused = [this](int code, const std::string& message) {
        _param.IntroCloseCallback();
        ConnectionFailure::Show(code, message);
    };
    CoreServices::DeleteAccountManager()
        ->RequestCancelAccount(AccountToRestore(), {this, &DeleteAccountLeft_Popup::OnCancelled},
                               {this, onRefused})
        // Still open by then means that the cancellation failed, and the player may choose again.
        ->WhenCompleted(this, [this] { _isClicked = false; });
}

void DeleteAccountLeft_Popup::OnCancelled() {
    (_param.PlatformLoginCallback ? _param.PlatformLoginCallback : _param.IntroProceedCallback)();
    Close();
}

}  // namespace glacet
