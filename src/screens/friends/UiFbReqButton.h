/// Stands where a button for asking friends would, and offers what is missing for that: the Facebook login,
/// or the permission to see the player's friends.
#pragma once

#include <string>

#include "platform/reactive/Event.h"
#include "platform/scene/Component.h"

namespace glacet {

class Text;

class UiFbReqButton final : public Component {
public:
    void Configure(const Properties& properties) override;
    /// `callback` runs once a login has been started. An empty `msg` keeps the template's.
    void Init(Action<> callback, const std::string& msg);

private:
    void Clk_FbLoginBtn();
    void Clk_RequestBtn() const { LogIn(true); }
    void LogIn(bool isReqPermission) const;

    Text* _msg_Text = nullptr;
    SceneObject* _loginBtn_Go = nullptr;
    SceneObject* _request_Go = nullptr;
    Action<> _callback;
};

}  // namespace glacet
