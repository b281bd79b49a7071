/// A row of the message centre. Its button answers all of the row's senders at once.
#pragma once

#include <string>

#include "platform/scene/Component.h"
#include "screens/friends/FriendRequests.h"
#include "screens/friends/MessageData.h"

namespace glacet {

class MessageCenter_Popup;
class RawImage;
class Text;

class UiMessageSlot final : public Component {
public:
    void Configure(const Properties& properties) override;
    void Init(int idx, const MessageData& data, MessageCenter_Popup* popup);

private:
    using Reply = std::function<NetResultStream(const std::string& dialogResult)>;

    void Clk_SlotBtn() const;
    void SendGfift(const std::string& sendType, FriendRequests::Wording wording) const;
    void SendKeys() const;
    /// Shows Facebook's dialog, sends `reply`, and removes the row whatever the server says.
    void Answer(FriendRequests::Wording wording, Reply reply) const;

    RawImage* _user_Image = nullptr;
    Text* _msg_Text = nullptr;
    Text* _action_Text = nullptr;
    SceneObject* _receive_Button = nullptr;
    SceneObject* _heartGroup = nullptr;
    SceneObject* _heartSend_Go = nullptr;
    SceneObject* _heartPlus_Go = nullptr;
    SceneObject* _keyGroup = nullptr;
    SceneObject* _coinGroup = nullptr;
    MessageCenter_Popup* _popup = nullptr;
    MessageData _data;
};

}  // namespace glacet
