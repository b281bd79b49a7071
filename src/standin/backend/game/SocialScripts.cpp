#include <algorithm>

#include "standin/backend/game/Records.h"
#include "standin/backend/game/Scripts.h"
#include "standin/backend/http/Form.h"
#include "standin/backend/http/Hash.h"

namespace glacet::standin::backend {
namespace {

constexpr std::int64_t kBonusSeconds = 108'000;
constexpr std::int64_t kGiftCoins = 100;
constexpr std::size_t kRankedFriends = 10;
constexpr int kScoreStep = 10;
constexpr int kScoreSteps = 200;

/// The messages that wait for a new player, one from each friend in turn.
constexpr std::string_view kFirstMessages[] = {"key_request", "request", "coin",  "key_request",
                                               "response",    "request", "normal"};

std::vector<Person> FriendsOf(const World& world, const Account& account) {
    return account.provider == Provider::Facebook ? Friends(world) : std::vector<Person>();
}

/// A gift of coins is in the balance as soon as it is sent, for the message that tells of it asks nothing of
/// the player.
void Post(World& world, Account& account, std::string_view sender, std::string_view type,
          std::int64_t box = 0) {
    world.database.Run("INSERT INTO message VALUES (?, ?, ?, ?)", {account.mid, sender, type, box});
    if (type == "coin") account.coins += kGiftCoins;
}

/// Removes the sender's messages of that type, and tells whether there were any.
bool Dismiss(World& world, const Account& account, std::string_view sender, std::string_view type) {
    return world.database
        .Number("DELETE FROM message WHERE mid = ? AND sender = ? AND type = ? RETURNING 1",
                {account.mid, sender, type})
        .has_value();
}

std::int64_t BonusWait(World& world, const Account& account, const Person& person) {
    const auto ready = world.database.Number("SELECT ready FROM friend_bonus WHERE mid = ? AND friend = ?",
                                             {account.mid, person.id});
    return std::max<std::int64_t>(ready.value_or(0) - world.now, 0);
}

/// The friends that the app request in "recvURL" reached. One that was cancelled reached none.
std::vector<Person> Recipients(const World& world, const Json& packet, const Account& account) {
    const std::string listed = Text(ParseObject(Text(packet, "recvURL")), "to");
    std::vector<Person> recipients;
    for (const std::string_view id : Split(listed, ",")) {
        if (auto person = FindFriend(world, id)) recipients.push_back(std::move(*person));
    }
    Require(account.provider == Provider::Facebook && !recipients.empty(), Code::NoRecipients,
            "The request reached no friend.");
    return recipients;
}

/// The player's messages. A gift of coins and a life sent back ask nothing of the player, so nothing of the
/// player's removes them: they are gone once they have been delivered. The others wait for their answer.
Json DeliverMessages(World& world, const Account& account) {
    Json messages = Json::array();
    for (const Row& row : world.database.Rows(
             "SELECT sender, type, box FROM message WHERE mid = ? ORDER BY rowid", {account.mid})) {
        const std::optional<Person> sender = FindFriend(world, row.texts[0]);
        if (!sender) continue;
        const std::string& type = row.texts[1];
        Json message = {{"senduid", sender->id},
                        {"recvuid", account.identifier},
                        {"type", type},
                        {"fb_name", sender->name},
                        {"fb_fname", sender->firstName},
                        {"fb_imgsrc", PortraitUrl(world, *sender)}};
        if (type == "key_request") message["target_box"] = row.texts[2];
        messages.push_back(std::move(message));
    }
    world.database.Run("DELETE FROM message WHERE mid = ? AND type IN ('coin', 'response')", {account.mid});
    return messages;
}

Json RankRecord(std::string_view uid, std::int64_t gid, std::int64_t score, std::int64_t stars) {
    return Record({{"best_score", score}, {"uid", uid}, {"gid", gid}, {"star_point", stars}});
}

Json Ranks(World& world, const Account& account, std::vector<Person> friends) {
    friends.resize(std::min(friends.size(), kRankedFriends));
    Json ranks;
    for (const Json& level : world.assets.Table("game")) {
        const std::int64_t gid = Integer(level, "gid");
        for (const Person& person : friends) {
            if (person.level <= gid) continue;
            const int stars = 1 + Draw(kMostStars, "stars", person.id, gid);
            const std::int64_t score = Integer(level, fmt::format("star_point_{}", stars)) +
                                       kScoreStep * Draw(kScoreSteps, "score", person.id, gid);
            ranks[std::to_string(gid)][person.id] = RankRecord(person.id, gid, score, stars);
        }
    }
    for (const Row& row : world.database.Rows(
             "SELECT gid, best_score, stars FROM level_result WHERE mid = ? AND stars > 0", {account.mid})) {
        ranks[row.texts[0]][account.identifier] =
            RankRecord(account.identifier, row.integers[0], row.integers[1], row.integers[2]);
    }
    return ranks;
}

}  // namespace

void Welcome(World& world, Account& account) {
    const std::vector<Person> friends = FriendsOf(world, account);
    for (std::size_t index = 0; index < std::min(friends.size(), std::size(kFirstMessages)); ++index) {
        Post(world, account, friends[index].id, kFirstMessages[index], StageOf(friends[index].level) + 1);
    }
}

Json SocialData(World& world, const Account& account) {
    const std::vector<Person> friends = FriendsOf(world, account);
    Json messages = DeliverMessages(world, account);
    Json members;
    Json ranks;
    if (account.provider == Provider::Facebook) {
        // The player is among their own friends, which is where a ranking finds its names.
        members[account.identifier] = MemberRecord(world, account);
        members.get_ref<Json::object_t&>().reserve(friends.size() + 1);
        for (const Person& person : friends) {
            members[person.id] = FriendRecord(world, person, BonusWait(world, account, person));
        }
        ranks = Ranks(world, account, friends);
    }
    return {{"friends_count", friends.size()},
            {"friends", Collection(std::move(members))},
            {"rank", Collection(std::move(ranks))},
            {"message", std::move(messages)}};
}

Json SendGift(World& world, const Json& packet, Account& account) {
    const std::string type = Text(packet, "sendtype");
    Require(type == "normal" || type == "request", Code::BadRequest, "Unknown gift.");
    for (const Person& person : Recipients(world, packet, account)) {
        // "request" both answers a friend's plea for a life and, when there is none, makes one.
        const bool answered = Dismiss(world, account, person.id, type);
        if (answered || type != "request") continue;
        Dismiss(world, account, person.id, "response");
        Post(world, account, person.id, "response");
    }
    return GetMember(world, packet, account);
}

Json RequestKeys(World& world, const Json& packet, Account& account) {
    Require(world.assets.Find("treasure_box", Integer(packet, "tid")).is_object(), Code::NotInCatalogue,
            "There is no such gate.");
    // A player who stands at a gate already counts as in the next stage, and so names the gate after.
    const std::int64_t stage = account.FirstShutGate() - 1;
    for (const Person& person : Recipients(world, packet, account)) {
        if (account.KeysFrom(stage, person.id) == 0) account.AddKey(stage, person.id);
    }
    return {{"key_sender", KeySenders(world, account)}};
}

Json SendKeys(World& world, const Json& packet, Account& account) {
    int sent = 0;
    for (const auto& pair : DecodePairs(Text(packet, "serialized"))) {
        if (Dismiss(world, account, pair.first, "key_request")) ++sent;
    }
    Require(sent > 0, Code::NoRecipients, "Nobody asked for these keys.");
    return {{"sent", sent}};
}

Json CheckPublished(World& world, const Json& packet, Account& account) {
    return {{"published", Recipients(world, packet, account).size()}};
}

Json CollectFriendBonus(World& world, const Json& packet, Account& account) {
    const std::optional<Person> person = FindFriend(world, Text(packet, "target_uid"));
    Require(account.provider == Provider::Facebook && person, Code::NoRecipients, "That is not your friend.");
    Require(BonusWait(world, account, *person) == 0, Code::TooSoon, "The bonus is not ready yet.");
    world.database.Run("REPLACE INTO friend_bonus VALUES (?, ?, ?)",
                       {account.mid, person->id, world.now + kBonusSeconds});
    account.coins += FriendStars(*person);
    return {{"collect_reward", FriendStars(*person)}};
}

}  // namespace glacet::standin::backend
