/*
 * Keeps level results, stage keys and gates in step with the player's level. A win is stored
 * first, then may move the level on, and then hands out keys from the stage's new star total;
 * Apply builds a whole history by replaying wins the same way. Results, keys and gates are written
 * at once, but the level, balances and key wait stay in memory until Save.
 */
#include <algorithm>

#include <fmt/format.h>

#include "standin/backend/game/Account.h"

namespace glacet::standin::backend {

std::int64_t Account::ShownLevel() const {
    // With 40 levels, a player who has won them all has level 41 and is shown on 40.
    const std::int64_t last = _world->assets.LastLevel();
    return last > 0 && level == last + 1 ? last : level;
}

std::int64_t Account::Stars(std::int64_t firstLevel, std::int64_t lastLevel) const {
    return Store()
        .Number("SELECT sum(stars) FROM level_result WHERE mid = ? AND gid BETWEEN ? AND ?",
                {mid, firstLevel, lastLevel})
        .value_or(0);
}

// The best score and stars never fall: 3 stars stay 3 after a loss, which comes in as 0. Only the
// count of tries and the time played always change.
void Account::RecordTry(std::int64_t gid, std::int64_t score, std::int64_t stars) {
    Store().Run(
        "INSERT INTO level_result VALUES (?, ?, ?, ?, 1, ?) ON CONFLICT DO UPDATE SET tries = tries + 1,"
        " best_score = max(best_score, excluded.best_score), stars = max(stars, excluded.stars),"
        " played = excluded.played",
        {mid, gid, score, stars, _world->now});
}

void Account::RecordLoss(std::int64_t gid) {
    RecordTry(gid, 0, 0);
}

void Account::RecordWin(std::int64_t gid, std::int64_t score, std::int64_t stars) {
    RecordTry(gid, score, stars);
    // Winning an earlier level again neither moves the player nor restarts the key wait.
    if (gid >= level) {
        level = gid + 1;
        keyWaitStart = _world->now;
    }

    // Level 16 belongs to stage 2, whose stars are summed over levels 16 to 30.
    const std::int64_t stage = StageOf(gid);
    const std::int64_t stageStars = Stars((stage - 1) * kLevelsPerStage + 1, stage * kLevelsPerStage);
    const std::int64_t earned = std::ranges::count_if(
        _world->assets.Find("starkey", stage),
        [stageStars](const Json& key) { return stageStars >= Integer(key, "star_requirement"); });
    // Only the difference is added, so repeated wins do not earn a key twice. The loop counts for
    // itself and ends even when AddKey writes nothing because the stage is full.
    for (std::int64_t held = KeysFrom(stage, key_sender::kStars); held < earned; ++held) {
        AddKey(stage, key_sender::kStars);
    }
}

void Account::Apply(const Progress& progress) {
    coins = progress.coins.value_or(coins);
    gems = progress.gems.value_or(gems);
    if (!progress.level) return;

    // The old results must go first, since RecordTry would otherwise keep their better scores and
    // stars.
    Store().Run("DELETE FROM level_result WHERE mid = ?", {mid});
    Store().Run("DELETE FROM stage_key WHERE mid = ?", {mid});
    Store().Run("DELETE FROM gate WHERE mid = ?", {mid});
    level = 1;
    // The clamp also keeps the field name within star_point_1 to star_point_3.
    const std::int64_t stars = std::clamp<std::int64_t>(progress.stars, 1, kMostStars);
    const std::string threshold = fmt::format("star_point_{}", stars);
    for (int gid = 1; gid < *progress.level; ++gid) {
        RecordWin(gid, Integer(_world->assets.Find("game", gid), threshold), stars);
    }
    OpenGatesBehind();
}

std::int64_t Account::KeyCount(std::int64_t stage) const {
    return Store()
        .Number("SELECT count(*) FROM stage_key WHERE mid = ? AND stage = ?", {mid, stage})
        .value_or(0);
}

std::int64_t Account::KeysFrom(std::int64_t stage, std::string_view sender) const {
    return Store()
        .Number("SELECT count(*) FROM stage_key WHERE mid = ? AND stage = ? AND sender = ?",
                {mid, stage, sender})
        .value_or(0);
}

void Account::AddKey(std::int64_t stage, std::string_view sender) {
    // The limit counts keys from all senders together.
    if (KeyCount(stage) < kKeysPerGate)
        Store().Run("INSERT INTO stage_key VALUES (?, ?, ?)", {mid, stage, sender});
}

bool Account::IsGateOpen(std::int64_t gate) const {
    return gate <= 1 || Store().Number("SELECT 1 FROM gate WHERE mid = ? AND tid = ?", {mid, gate});
}

std::int64_t Account::FirstShutGate() const {
    std::int64_t gate = 1;
    while (IsGateOpen(gate)) ++gate;
    return gate;
}

// Gate 2 takes the keys of stage 1. The loop ends because AddKey adds up to the same limit that is
// tested here.
void Account::OpenGate(std::int64_t gate) {
    while (KeyCount(gate - 1) < kKeysPerGate) AddKey(gate - 1, key_sender::kBought);
    Store().Run("INSERT OR IGNORE INTO gate VALUES (?, ?, ?)", {mid, gate, _world->now});
}

void Account::OpenGatesBehind() {
    // Level 16 has won only up to 15, in stage 1, so gate 2 stays shut; at level 17 it opens.
    for (std::int64_t gate = FirstShutGate(); gate <= StageOf(level - 1); ++gate) OpenGate(gate);
}

}  // namespace glacet::standin::backend
