#include "server/account/apple/AppleLoginUI.h"

#include "platform/device/Device.h"
#include "platform/device/Input.h"
#include "platform/scene/Properties.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "server/account/apple/AppleLoginMgr.h"

namespace glacet {

void AppleLoginUI::Configure(const Properties& properties) {
    const auto bind = [&](std::string_view name, void (AppleLoginUI::*handler)()) {
        auto* button = properties.Ref<Button>(name);
        if (button) button->OnClick.Add(this, handler);
        return button;
    };
    _titleText = properties.Ref<Text>("title_Text");
    _descText = properties.Ref<Text>("desc_Text");
    bind("fbLogin_Btn", &AppleLoginUI::Clk_FbLogin);
    _appleButton = bind("appleLogin_Btn", &AppleLoginUI::Clk_AppleLogin);
    bind("guestLogin_Btn", &AppleLoginUI::Clk_GuestLogin);
    bind("close_Btn", &AppleLoginUI::Close);
}

void AppleLoginUI::Show(Action<> fb, Action<> apple, Action<> guest, Action<> close) {
    _onFacebook = std::move(fb);
    _onApple = std::move(apple);
    _onGuest = std::move(guest);
    _onClose = std::move(close);
    // A panel may lack any of its parts; what it has still works.
    const AppleLoginMgr* manager = AppleLoginMgr::Instance();
    if (_appleButton) _appleButton->Object().SetActive(manager && manager->IsActive());
    Object().SetActive(true);
    if (_titleText) _titleText->text = "Choose an account";
    if (_descText) {
        _descText->text =
            "If you play as a Guest, you will lose \nyour data when changing devices \nor reinstalling the "
            "game.";
    }
    _isShow = true;
}

void AppleLoginUI::Close() {
    _isShow = false;
    _onClose();
    Object().SetActive(false);
}

void AppleLoginUI::Choose(const Action<>& choice) {
    choice();
    Close();
}

void AppleLoginUI::Update() {
    if (Device::Platform() != TargetPlatform::Ios && Input::KeyPressed("Escape")) Close();
}

}  // namespace glacet
