/// Whatever the player does for or asks of friends goes the same way: Facebook's dialog first, and then the
/// dialog's raw result to the game server, which decides what it means, a cancellation included.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/reactive/Event.h"
#include "server/net/ISender.h"

namespace glacet::FriendRequests {

struct Wording {
    std::string message;
    std::string title;
};

/// To ask friends for lives.
Wording AboutLives();
/// To give friends lives: to one who asked for a life, and to one who needs a heart.
Wording SendingLife();

void ShowDialog(const std::vector<std::string>& uids, Wording wording, Action<const std::string&> onResult);
NetResultStream SendGift(std::string sendType, std::string dialogResult);

}  // namespace glacet::FriendRequests
