/// The game server's scripts. Each reads the request's `packet` and returns its "return_data", or throws a
/// `Refusal`. Those that take an account run for a player who is logged in, and the account is saved after.
#pragma once

#include "standin/backend/game/Account.h"
#include "standin/backend/game/Refusal.h"

namespace glacet::standin::backend {

/// The "itid" of the boosters in the item catalogue.
constexpr std::int64_t kBoosterType = 2;

// LoginScripts.cpp
/// The account that the packet's envelope proves to be the sender's.
Account Authenticate(World& world, const Json& packet);
Json GetVersion(World& world, const Json& packet);
Json GetGameData(World& world, const Json& packet);
Json LogIn(World& world, const Json& packet);
Json GetUserData(World& world, const Json& packet, Account& account);
Json GetMember(World& world, const Json& packet, Account& account);
Json UploadLegacySave(World& world, const Json& packet, Account& account);

// DeletionScript.cpp. A check that finds a deletion pending says so by its code, and still has data.
struct Outcome {
    Code code = Code::Ok;
    Json data;
};
Outcome Withdraw(World& world, const Json& packet);

// LevelScripts.cpp
Json StartGame(World& world, const Json& packet, Account& account);
Json EndGame(World& world, const Json& packet, Account& account);
/// Extra moves, continues and the items and boosters used on the board are for the level being played.
void RequirePlaying(const Account& account);
Json UseItem(World& world, const Json& packet, Account& account);
Json OpenGate(World& world, const Json& packet, Account& account);
Json CheckFreeKey(World& world, const Json& packet, Account& account);
/// Hands out the key that waiting at a gate has earned, and gives the seconds until the next; 0 for none.
std::int64_t SettleFreeKey(World& world, Account& account);

// ShopScripts.cpp
Json ExchangeGems(World& world, const Json& packet, Account& account);
Json BuyJewels(World& world, const Json& packet, Account& account);

// SocialScripts.cpp
/// Puts the friends' first messages, and the coins of their gifts, into a new account.
void Welcome(World& world, Account& account);
/// The friends, ranks and messages of the user data. A message stays until it is answered.
Json SocialData(World& world, const Account& account);
Json SendGift(World& world, const Json& packet, Account& account);
Json RequestKeys(World& world, const Json& packet, Account& account);
Json SendKeys(World& world, const Json& packet, Account& account);
Json CheckPublished(World& world, const Json& packet, Account& account);
Json CollectFriendBonus(World& world, const Json& packet, Account& account);

// SpinScript.cpp
/// The spin's members of the user data.
Json SpinData(World& world, const Account& account);
Json Spin(World& world, const Json& packet, Account& account);

}  // namespace glacet::standin::backend
