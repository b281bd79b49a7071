/// The title screen's choice of account: Facebook, Apple where the platform offers it, or guest. It lives
/// with `AppleLoginMgr`, outside the tree of screens and popups.
#pragma once

#include "platform/reactive/Event.h"
#include "platform/scene/Component.h"

namespace glacet {

class Button;
class Text;

class AppleLoginUI final : public Component {
public:
    void Configure(const Properties& properties) override;

    /// A choice runs its callback and then closes the panel; `close` runs however it closes.
    void Show(Action<> fb, Action<> apple, Action<> guest, Action<> close);
    void Close();
    [[nodiscard]] bool IsShow() const { return _isShow; }

    void Clk_FbLogin() { Choose(_onFacebook); }
    void Clk_AppleLogin() { Choose(_onApple); }
    void Clk_GuestLogin() { Choose(_onGuest); }

private:
    void Update() override;
    void Choose(const Action<>& choice);

    Text* _titleText = nullptr;
    Text* _descText = nullptr;
    Button* _appleButton = nullptr;
    Action<> _onFacebook;
    Action<> _onApple;
    Action<> _onGuest;
    Action<> _onClose;
    bool _isShow = false;
};

}  // namespace glacet
