/*
 * Fills the settings popup and wires its controls. `Init` sets the toggles, the texts, the layout
 * for the current state and the click handlers; `Enter` picks the account buttons that suit the
 * current login. Sound changes go straight to `AudioMgr`, changes of login first pass through the
 * question of `Message_Popup`, and what the quit button does depends on the state of the app.
 */
#include "framework/ui/popups/Setting_Popup.h"

#include "framework/app/AnalyticsEvents.h"
#include "framework/app/CoreServices.h"
#include "framework/app/GameEventManager.h"
#include "framework/app/states/StateMgr.h"
#include "framework/sdk/StringExtention.h"
#include "framework/services/AudioMgr.h"
#include "framework/ui/UiMgr.h"
#include "framework/ui/popups/Message_Popup.h"
#include "platform/device/Device.h"
#include "platform/net/Url.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "screens/result/LevelFail_Popup.h"
#include "server/account/AuthMgr.h"
#include "server/account/apple/AppleLoginMgr.h"
#include "server/account/deletion/DeleteAccountManager.h"
#include "server/account/deletion/DeleteAccountWant_Popup.h"
#include "server/net/AppInfo.h"
#include "server/player/DataMgr.h"

namespace glacet {
namespace {

// The width is the same in both. In play the background is about 76 units shorter, since
// `InitLayout` hides the account buttons there.
constexpr Vec2 kBackgroundInPlay{571.678f, 635};
constexpr Vec2 kBackgroundOutsidePlay{571.678f, 711.1459f};

// The text on display and the copy button both take the id from here, so the player copies just
// what is shown.
std::string ShownUserId() {
    return AuthMgr::IsFbLogin() ? IdentifierOf(LoginKind::FACE_BOOK) : CoreServices::Data()->User.Mid;
}

void OpenPage(std::string_view siteSetting, std::string_view path) {
    Device::OpenUrl(JoinUrl(Settings::Current().String(siteSetting), path));
}

void Toggle_Music(bool isOn) {
    LogInfo("Setting_Popup / Toggle_Music() / Set {}", BoolText(isOn));
    AudioMgr* audio = CoreServices::Audio();
    // Only a real change reaches `SetBGM`; a toggle that reports the value already in force ends
    // here.
    if (isOn == audio->IsPlayBGM) return;
    LogInfo("Setting_Popup / Toggle_Music() / Set {} -> {}", BoolText(audio->IsPlayBGM), BoolText(isOn));
    audio->SetBGM(isOn);
}

void Toggle_Sound(bool isOn) {
    LogInfo("Setting_Popup / Toggle_Sound() / Set {}", BoolText(isOn));
    AudioMgr* audio = CoreServices::Audio();
    if (isOn != audio->IsPlaySound) audio->SetSound(isOn);
}

}  // namespace

void Setting_Popup::Init() {
    InitAudio();
    Element<Text>("Uid_Text")->text = ShownUserId();
    Element<Text>("Ver_Text")->text = AppInfo::GetVersionTxt();
    Element<Text>("Ver_Text_On_Background")->text = AppInfo::GetVersionTxt();
    InitLayout();

    OnClick("Support_Button", [] { OpenPage("links.support", "/hc/en-us/requests/new"); });
    OnClick("PrivacyPolicy", [] { OpenPage("links.website", "/pp.html"); });
    OnClick("Copy_Button", [] { StringExtention::CopyToClipboard(ShownUserId()); });
    OnClick("Quit_Button", [this] { Clk_QuitBtn(); });
    InitAccountButtons();
}

void Setting_Popup::InitAudio() {
    const auto bind = [this](std::string_view name, bool isOn, void (*handler)(bool)) {
        auto* toggle = Element<Toggle>(name);
        // The value is set before the handler is subscribed, so showing the stored setting does
        // not count as a change by the player.
        toggle->SetOn(isOn);
        toggle->OnValueChanged().Subscribe(this, handler);
    };
    bind("Music_Toggle", CoreServices::Audio()->IsPlayBGM, Toggle_Music);
    bind("Sound_Toggle", CoreServices::Audio()->IsPlaySound, Toggle_Sound);
}

// The version has two places, and exactly one is shown: on the background when the delete button
// is there, otherwise in `Ver_Text`. During play `canDelete` is false whatever the deletion
// manager says.
void Setting_Popup::InitLayout() const {
    const bool isInPlay = CoreServices::State()->CurState() == State::Play;
    const bool canDelete = !isInPlay && CoreServices::DeleteAccountManager()->IsEnableDeleteButton();
    Element<SceneObject>("LoginButton")->SetActive(!isInPlay);
    Element<SceneObject>("DeleteAccount")->SetActive(canDelete);
    Element<SceneObject>("Ver_Text_On_Background")->SetActive(canDelete);
    Element<SceneObject>("Ver_Text")->SetActive(!canDelete);
    Element<SceneObject>("Background")->transform.sizeDelta =
        isInPlay ? kBackgroundInPlay : kBackgroundOutsidePlay;
}

void Setting_Popup::InitAccountButtons() {
    // Puts the question about switching accounts before an action. Nothing happens to the login
    // until the player says yes, and `onYes` is stored by value because it runs long after this
    // method has returned.
    const auto switchOn = [this](std::string_view button, std::function<void()> onYes) {
        OnClick(button, [this, onYes = std::move(onYes)] {
            Message_Popup::AskToSwitchAccounts({this, onYes});
        });
    };
    switchOn("FBLogin_Button", [this] {
        CoreServices::Auth()->Try_FB_Login(false);
        Close();
    });
    switchOn("AppleLogin_Button", [this] {
        CoreServices::Auth()->Try_AppleLogin();
        Close();
    });
    switchOn("FBLogout_Button", [] {
        // The login is looked at when the player answers, not when the question is put.
        if (AuthMgr::IsFbLogin()) CoreServices::Auth()->Try_FB_Login(false);
    });
    OnClick("DeleteAccount",
            [] { CoreServices::Ui()->OpenPopup<DeleteAccountWant_Popup>(UiType::DeleteAccountWant); });
}

// Facebook login and logout are never shown together. A guest sees the Facebook login, and the
// Apple one if it is active; a Facebook login sees only the logout; any other kind sees only the
// Facebook login.
void Setting_Popup::Enter() {
    const LoginKind login = CurrentLoginKind();
    Element<SceneObject>("FBLogin_Button")->SetActive(login != LoginKind::FACE_BOOK);
    Element<SceneObject>("FBLogout_Button")->SetActive(login == LoginKind::FACE_BOOK);
    Element<SceneObject>("AppleLogin_Button")
        ->SetActive(login == LoginKind::GUEST && AppleLoginMgr::Instance()->IsActive());
}

// From the lobby this returns to the title. In play it reports the level and progress from the
// `SettingParam`, then opens the fail popup for that level. In any other state, or in play without
// the parameter, it does nothing.
void Setting_Popup::Clk_QuitBtn() const {
    const State state = CoreServices::State()->CurState();
    if (state == State::Lobby) return CoreServices::State()->Change(State::Title);

    const auto* param = GetParam<SettingParam>();
    if (state != State::Play || !param) return;
    CoreServices::GameEvent()->Fire(LevelQuitEvent{param->level, param->_progress});
    LevelFail_Popup::Open(param->level, param->Engine, true);
}

}  // namespace glacet
