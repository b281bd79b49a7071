/*
 * Shows one kind of message as a row and answers all its senders from one button. For hearts and
 * keys, `Clk_SlotBtn` leads to `Answer`, which opens Facebook's dialog, sends the reply that fits
 * the kind and has the popup remove the row when the server responds. Coins skip all that and only
 * remove the row.
 */
#include "screens/friends/UiMessageSlot.h"

#include <fmt/format.h>

#include "framework/app/CoreServices.h"
#include "platform/scene/Properties.h"
#include "platform/ui/Button.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"
#include "screens/friends/FriendPicture.h"
#include "screens/friends/MessageCenter_Popup.h"
#include "server/net/NetMgr.h"
#include "server/player/DataMgr.h"
#include "server/protocol/Packets.h"

namespace glacet {
namespace {

using Type = MessageData::Type;

// The text follows the number of messages, as in "3  friends have\nrequested a life", so it starts
// in lower case.
std::string_view WhatFriendsDid(Type type) {
    switch (type) {
        case Type::Normal: return "friends needs a heart,\ncan you help";
        case Type::KeyRequest: return "friends have\nrequested a key";
        case Type::LifeRequest: return "friends have\nrequested a life";
        case Type::Coin: return "friends gave\nyou coins";
        case Type::LifeResponse: return "friends gave\nyou lives.";
    }
    return {};
}

}  // namespace

void UiMessageSlot::Configure(const Properties& properties) {
    _user_Image = properties.Ref<RawImage>("user_Image");
    _msg_Text = properties.Ref<Text>("msg_Text");
    _action_Text = properties.Ref<Text>("action_Text");
    _heartGroup = properties.Object("HeartGroup");
    _heartSend_Go = properties.Object("HeartSend_Go");
    _heartPlus_Go = properties.Object("HeartPlus_Go");
    _keyGroup = properties.Object("KeyGroup");
    _coinGroup = properties.Object("CoinGroup");
    _receive_Button = properties.Object("Receive_Button");
    properties.Ref<Button>("Receive_Button")->OnClick.Add(this, &UiMessageSlot::Clk_SlotBtn);
}

// A reply outlives the row's place in the list, so the row is known by its kind rather than its index.
void UiMessageSlot::Init(int, const MessageData& data, MessageCenter_Popup* popup) {
    // Keeps a copy, so a later click does not depend on the popup's vector, whose elements move
    // when a row is erased.
    _data = data;
    _popup = popup;
    _msg_Text->text = fmt::format("{}  {}", data.msgs.size(), WhatFriendsDid(data.type));

    // One portrait stands for the whole row: that of the first message's sender. `front` is valid
    // because a row has at least one message.
    _user_Image->texture = FriendPicture(data.msgs.front().senduid);

    const bool sendsHeart = data.type == Type::Normal || data.type == Type::LifeRequest;
    const bool gotHeart = data.type == Type::LifeResponse;
    _heartGroup->SetActive(sendsHeart || gotHeart);
    _heartSend_Go->SetActive(sendsHeart);
    _heartPlus_Go->SetActive(gotHeart);
    _keyGroup->SetActive(data.type == Type::KeyRequest);
    _coinGroup->SetActive(data.type == Type::Coin);
    // Lives that were received need no answer, so that row has no button; `Clk_SlotBtn` does
    // nothing for the kind either.
    _receive_Button->SetActive(!gotHeart);
    _action_Text->text = data.type == Type::Coin ? "OK" : "Send";
}

void UiMessageSlot::Clk_SlotBtn() const {
    switch (_data.type) {
        // The player sends a heart here, so the dialog says so; it does not ask for one.
        case Type::Normal: return SendGfift("normal", FriendRequests::SendingLife());
        case Type::KeyRequest: return SendKeys();
        case Type::LifeRequest: return SendGfift("request", FriendRequests::SendingLife());
        case Type::Coin: return _popup->RemoveRowOf(Type::Coin);
        case Type::LifeResponse: return;
    }
}

void UiMessageSlot::SendGfift(const std::string& sendType, FriendRequests::Wording wording) const {
    Answer(std::move(wording), [sendType](const std::string& dialogResult) {
        return FriendRequests::SendGift(sendType, dialogResult);
    });
}

// Packs a pair of sender and box for each message into one string: senders 12 and 34 with boxes 5
// and 6 give "12=5&34=6". A message without a box leaves the part after the equals sign empty. The
// packet is complete before the dialog opens.
void UiMessageSlot::SendKeys() const {
    std::vector<std::string> keys;
    for (const Message& message : _data.msgs)
        keys.push_back(message.senduid + '=' + message.target_box.value_or(""));
    Protocols::Send_key packet;
    packet.serialized = fmt::to_string(fmt::join(keys, "&"));
    Answer({"Check key from " + CoreServices::Data()->User.fb_name, "Sending key to cloud away"},
           [packet](const std::string&) { return CoreServices::Net()->Send(packet); });
}

void UiMessageSlot::Answer(FriendRequests::Wording wording, Reply reply) const {
    std::vector<std::string> senders;
    // A friend who sent two messages of this kind is listed twice.
    for (const Message& message : _data.msgs) senders.push_back(message.senduid);
    // Captures the popup and the kind by value instead of `this`, because the slot may show
    // another row by the time the dialog or the server answers.
    const auto send = [popup = _popup, type = _data.type,
                       reply = std::move(reply)](const std::string& dialogResult) {
        // The subscription belongs to the popup, which the handler uses to remove the row.
        reply(dialogResult)->Subscribe(popup, [popup, type](const NetMgr::Result&) {
            popup->RemoveRowOf(type);
        });
    };
    FriendRequests::ShowDialog(senders, std::move(wording), {_popup, send});
}

}  // namespace glacet
