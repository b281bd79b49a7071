/// An account as the game server writes it in its replies.
#pragma once

#include "standin/backend/game/Account.h"
#include "standin/backend/vendor/People.h"

namespace glacet::standin::backend {

/// The id by which a player is known to others: the social network's where there is one.
std::string Uid(const Account& account);

Json MemberRecord(World& world, const Account& account);
/// The player record of an invented friend, whose bonus is `waiting` seconds away.
Json FriendRecord(const World& world, const Person& person, std::int64_t waiting);
/// A friend's star total, which is also what their bonus is worth in coins.
std::int64_t FriendStars(const Person& person);

Json GameHistory(World& world, const Account& account);
Json ItemHistory(World& world, const Account& account);
Json GateHistory(World& world, const Account& account);
Json KeySenders(World& world, const Account& account);

}  // namespace glacet::standin::backend
