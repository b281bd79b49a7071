/*
 * Shows either the login button or the permission button according to the state of the Facebook
 * login, and starts the matching login on a click.
 */
#include "screens/friends/UiFbReqButton.h"

#include "framework/app/CoreServices.h"
#include "framework/ui/popups/Message_Popup.h"
#include "platform/scene/Properties.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "server/account/AuthMgr.h"

namespace glacet {

void UiFbReqButton::Configure(const Properties& properties) {
    _msg_Text = properties.Ref<Text>("msg_Text");
    _loginBtn_Go = properties.Object("loginBtn_Go");
    _request_Go = properties.Object("request_Go");
    properties.Ref<Button>("loginBtn_Go")->OnClick.Add(this, &UiFbReqButton::Clk_FbLoginBtn);
    properties.Ref<Button>("request_Go")->OnClick.Add(this, &UiFbReqButton::Clk_RequestBtn);
}

void UiFbReqButton::Init(Action<> callback, const std::string& msg) {
    _callback = std::move(callback);
    if (!msg.empty()) _msg_Text->text = msg;
    // With login and permission both present nothing is left to offer, and the two buttons are
    // left as they are.
    if (AuthMgr::IsFbLoginWithFriendPermission()) return;
    _loginBtn_Go->SetActive(!AuthMgr::IsFbLogin());
    _request_Go->SetActive(AuthMgr::IsFbLogin());
}

void UiFbReqButton::Clk_FbLoginBtn() {
    // The state is read again at the click, as it may have changed since `Init`. A first login
    // asks about switching accounts beforehand, and only its confirmation action starts the login.
    if (!AuthMgr::IsFbLogin()) {
        Message_Popup::AskToSwitchAccounts({this, [this] { LogIn(false); }});
    } else if (!AuthMgr::IsFbLoginWithFriendPermission()) {
        LogIn(false);
    }
}

void UiFbReqButton::LogIn(bool isReqPermission) const {
    CoreServices::Auth()->Try_FB_Login(isReqPermission);
    // Runs straight after the call, without looking at whether the login succeeded.
    _callback();
}

}  // namespace glacet
