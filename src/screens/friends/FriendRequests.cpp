/*
 * Supplies the dialogs' texts and the two halves of a friend request, which callers chain:
 * `ShowDialog` hands over the dialog's result, and `SendGift` passes it on to the game server.
 */
#include "screens/friends/FriendRequests.h"

#include <fmt/format.h>

#include "framework/app/CoreServices.h"
#include "server/account/facebook/FacebookTools.h"
#include "server/net/NetMgr.h"
#include "server/protocol/Packets.h"

namespace glacet::FriendRequests {

Wording AboutLives() {
    return {"Ask your friends for extra lives", "I need extra life in Glacet. Can you help out?"};
}

Wording SendingLife() {
    return {"Send life!", "Help a friend with an extra life"};
}

// The ids become one comma-separated string, such as "12,34". The subscription is tied to the
// network service rather than to the popup that asked.
void ShowDialog(const std::vector<std::string>& uids, Wording wording, Action<const std::string&> onResult) {
    const std::string targets = fmt::to_string(fmt::join(uids, ","));
    FacebookTools::AppRequest(targets, std::move(wording.message), std::move(wording.title))
        ->Subscribe(CoreServices::Net(), std::move(onResult));
}

NetResultStream SendGift(std::string sendType, std::string dialogResult) {
    Protocols::Send_Gift packet;
    packet.sendtype = std::move(sendType);
    packet.recvURL = std::move(dialogResult);
    return CoreServices::Net()->Send(packet);
}

}  // namespace glacet::FriendRequests
