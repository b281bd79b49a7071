/*
 * Takes a player through a level and through the gates between stages. StartGame checks the level,
 * charges for boosters and notes the level in account.playing; EndGame accepts a result for that
 * level only, clears the note and pays for new stars. The end is also stored in the game_end
 * table, from which a repeated result is answered without paying again. OpenGate spends keys on a
 * gate, and SettleFreeKey adds the keys that waiting has earned. Account fields changed here are
 * saved by ForPlayer once the script has returned.
 */
#include <algorithm>
#include <climits>

#include <fmt/format.h>

#include "standin/backend/game/Records.h"
#include "standin/backend/game/Scripts.h"

namespace glacet::standin::backend {
namespace {

constexpr int kBoosterSlots = 4;

// Reads special_ball_1 to special_ball_4 and skips empty slots. Boosters are paid for one at a
// time, yet a refusal at a later slot costs nothing, since the account is then not saved.
void PayForBoosters(World& world, const Json& packet, Account& account) {
    for (int slot = 1; slot <= kBoosterSlots; ++slot) {
        const std::string iid = Text(packet, fmt::format("special_ball_{}", slot));
        if (iid.empty()) continue;
        const Json& booster = Member(world.assets.Table("item"), iid);
        // The id comes from the packet and the item table is not limited to boosters, so the type
        // is checked before the price is used.
        Require(Integer(booster, "itid") == kBoosterType, Code::NotInCatalogue, "There is no such booster.");
        Require(account.level >= Integer(booster, "unlock_level"), Code::Locked, "That booster is locked.");
        account.PayCoins(Integer(booster, "price"));
    }
}

/// A win is worth a star whatever its score.
std::int64_t StarsFor(const Json& level, std::int64_t score) {
    // Starts at the top and steps down while the score is below the threshold. If kMostStars is 3,
    // star_point_3 is 900 and star_point_2 is 500, a score of 600 misses the third star and stops
    // at 2. The threshold of the first star is never read.
    std::int64_t stars = kMostStars;
    while (stars > 1 && score < Integer(level, fmt::format("star_point_{}", stars))) --stars;
    return stars;
}

/// Records a win and pays for each star that is new. Returns the coins.
std::int64_t Win(World& world, Account& account, std::int64_t gid, std::int64_t score) {
    const Json& level = world.assets.Find("game", gid);
    const std::int64_t stars = StarsFor(level, score);
    std::int64_t reward = 0;
    // Starts just above the stars already held for this level: with 1 held and 3 won, it pays
    // star_reward_2 and star_reward_3. A result that is no better pays 0. The old stars must be
    // read before RecordWin stores the new ones.
    for (std::int64_t star = account.Stars(gid, gid) + 1; star <= stars; ++star) {
        reward += Integer(level, fmt::format("star_reward_{}", star));
    }
    account.coins += reward;
    account.RecordWin(gid, score, stars);
    return reward;
}

Json EndReply(World& world, Account& account, std::int64_t reward) {
    return {{"member", MemberRecord(world, account)},
            {"game_history", GameHistory(world, account)},
            {"key_sender", KeySenders(world, account)},
            {"reward_coin", reward}};
}

/// The coins of the last game's end, if this is the result that ended it.
std::optional<std::int64_t> RewardOfLastEnd(World& world, const Account& account, std::int64_t gid,
                                            const std::string& result, std::int64_t score) {
    // All four values have to match, so the same level with another score is not taken for a
    // repeat.
    return world.database.Number(
        "SELECT reward FROM game_end WHERE mid = ? AND gid = ? AND result = ? AND score = ?",
        {account.mid, gid, result, score});
}

void RememberEnd(World& world, const Account& account, std::int64_t gid, const std::string& result,
                 std::int64_t score, std::int64_t reward) {
    world.database.Run("INSERT OR REPLACE INTO game_end VALUES (?, ?, ?, ?, ?)",
                       {account.mid, gid, result, score, reward});
}

}  // namespace

Json StartGame(World& world, const Json& packet, Account& account) {
    const std::int64_t gid = Integer(packet, "gid");
    const Json& level = world.assets.Find("game", gid);
    Require(level.is_object(), Code::NotInCatalogue, "There is no such level.");
    Require(gid <= account.level && account.IsGateOpen(StageOf(gid)), Code::Locked, "That level is locked.");
    PayForBoosters(world, packet, account);
    // Starting a level replaces one that is still being played, whose result EndGame will then no
    // longer accept as a new one.
    account.playing = gid;
    account.freeBoosters = 0;
    // Counts starts, not finished games. UploadLegacySave relies on it to tell whether an account
    // was ever played.
    ++account.plays;
    return {{"member", MemberRecord(world, account)}, {"game", level}};
}

Json EndGame(World& world, const Json& packet, Account& account) {
    const std::int64_t gid = Integer(packet, "gid");
    // The default of -1 makes a packet without a score fail the range check below, where 0 would
    // pass as a real score.
    const std::int64_t score = Integer(packet, "score", -1);
    const std::string result = Text(packet, "result");
    Require((result == "success" || result == "fail") && score >= 0 && score <= INT_MAX, Code::BadRequest,
            "That is no result.");
    // The client sends a result again when it has not heard the answer, which it gets again unpaid.
    if (gid != account.playing) {
        // Tests whether a row was found, not its amount, so a repeated loss with its reward of 0
        // is recognised too. If the same level has been started again meanwhile, gid equals
        // account.playing and the result counts as a new end.
        if (const auto reward = RewardOfLastEnd(world, account, gid, result, score)) {
            return EndReply(world, account, *reward);
        }
    }
    // An idle account has playing at 0, so a gid of 0 would match it without the first test.
    Require(gid != 0 && gid == account.playing, Code::NotPlaying, "That level was not started.");
    account.playing = 0;

    const std::int64_t reward = result == "success" ? Win(world, account, gid, score) : 0;
    if (result != "success") account.RecordLoss(gid);
    RememberEnd(world, account, gid, result, score, reward);
    return EndReply(world, account, reward);
}

void RequirePlaying(const Account& account) {
    Require(account.playing != 0, Code::NotPlaying, "No level is being played.");
}

Json UseItem(World& world, const Json& packet, Account& account) {
    RequirePlaying(account);
    const std::int64_t left = account.TakeItem(Integer(packet, "iid"));
    return {{"member", MemberRecord(world, account)}, {"left_count", left}};
}

Json OpenGate(World& world, const Json& packet, Account& account) {
    const std::int64_t gate = Integer(packet, "tid");
    const Json& box = world.assets.Find("treasure_box", gate);
    Require(box.is_object(), Code::NotInCatalogue, "There is no such gate.");

    // A gate that is open already is reported again, for the client may have missed the first reply.
    if (!account.IsGateOpen(gate)) {
        // The comparison is strict: with a requirement of 20, an account at level 20 is refused
        // and one at level 21 may go on.
        Require(account.level > Integer(box, "level_requirement"), Code::Locked,
                "The levels before the gate are not won yet.");
        // Keys for a gate are counted under the stage before it, and spare keys make up the rest.
        // If a gate takes 3 and the stage has 1, then 2 spare keys are spent.
        const std::int64_t missing = kKeysPerGate - account.KeyCount(gate - 1);
        Require(account.spareKeys >= missing, Code::TooFewKeys, "Not enough keys.");
        account.spareKeys -= missing;
        account.coins += Integer(box, "reward_coins");
        account.OpenGate(gate);
    }
    // GateHistory reads the gate table, so it has to follow OpenGate for the new entry to be
    // found.
    const Json opened = GateHistory(world, account);
    return {{"member", MemberRecord(world, account)},
            {"tbox_open_data", Member(opened, std::to_string(gate))}};
}

std::int64_t SettleFreeKey(World& world, Account& account) {
    const std::int64_t gate = StageOf(account.level);
    const std::int64_t wait = Integer(world.assets.Find("treasure_box", gate), "key_waiting_time");
    if (wait <= 0 || account.IsGateOpen(gate)) return 0;

    // Pays out every full wait that has passed, until the gate has its keys. With a wait of 3600
    // and a start 7300 seconds ago, a gate lacking three keys gets two, and the third has 3500
    // seconds left. The start moves on by one wait and not to the present, so the surplus 100
    // seconds are kept.
    while (account.KeyCount(gate - 1) < kKeysPerGate) {
        const std::int64_t left = account.keyWaitStart + wait - world.now;
        if (left > 0) return left;
        account.AddKey(gate - 1, key_sender::kWaiting);
        account.keyWaitStart += wait;
    }
    return 0;
}

// Members of a braced list are evaluated from left to right, so the key is settled before the two
// records are written. Another order would let them show the state before it.
Json CheckFreeKey(World& world, const Json&, Account& account) {
    return {{"free_key_waiting_time", SettleFreeKey(world, account)},
            {"member", MemberRecord(world, account)},
            {"tbox_open_history", GateHistory(world, account)}};
}

}  // namespace glacet::standin::backend
