/*
 * Builds the social models out of tables that map a key to a text. The constructors go through the
 * same few helpers, which turn a missing key into an empty text or a 0, so a poor table still
 * yields a complete model. Level zones are computed from the level for friends and for the player,
 * but read from the table for gates.
 */
#include "board/data/legacy/SocialModels.h"

#include <algorithm>

#include "platform/core/Strings.h"

namespace glacet {
namespace {

// A friend's zones are shorter than the player's own: level 12 lies in zone 2 for a friend and in
// zone 1 for the player.
constexpr int kLevelsInAFriendsZone = 10;
constexpr int kLevelsInAZone = 15;

// The map's transparent comparator lets `find` take the view without building a string. The result
// is a copy, so it may outlive the table.
std::string TextOf(const TextFields& fields, std::string_view key) {
    const auto found = fields.find(key);
    return found == fields.end() ? "" : found->second;
}

// A 0 in the table and a missing or unreadable number give the same result, so callers cannot tell
// them apart.
int NumberOf(const TextFields& fields, std::string_view key) {
    return ParseInt(TextOf(fields, key)).value_or(0);
}

// Fills the aggregate by position, so the order here must match the fields of FacebookProfile.
FacebookProfile ProfileOf(const TextFields& fields) {
    return {TextOf(fields, "fb_fname"), TextOf(fields, "fb_name"), TextOf(fields, "fb_imgsrc")};
}

// Zones count from 1 and levels below 1 are taken as 1. With ten levels to a zone, level 10 gives
// 9 / 10 + 1 = 1 and level 11 gives 10 / 10 + 1 = 2.
int ZoneOf(int level, int levelsInAZone) {
    return (std::max(level, 1) - 1) / levelsInAZone + 1;
}

}  // namespace

FriendModel::FriendModel(const TextFields& fields, int rank)
    : FacebookProfile(ProfileOf(fields)),
      uid(TextOf(fields, "uid")),
      game_level(NumberOf(fields, "game_level")),
      star_point(NumberOf(fields, "star_point")),
      wdate(TextOf(fields, "wdate")),
      coin(NumberOf(fields, "coin")),
      life(NumberOf(fields, "life")),
      fb_credit(NumberOf(fields, "fb_credit")),
      neighbor_count(NumberOf(fields, "neighbor_count")),
      life_reward_date(TextOf(fields, "life_reward_date")),
      sendable(NumberOf(fields, "sendable")),
      waiting(NumberOf(fields, "waiting")),
      friendRanking(rank),
      level_zone(ZoneOf(game_level, kLevelsInAFriendsZone)) {}

// `opened` is true for the exact text "true" alone; "1" or "True" leaves the gate shut. The lists
// of senders and star keys start empty.
GateModel::GateModel(const TextFields& fields)
    : tid(NumberOf(fields, "tid")),
      box_type(NumberOf(fields, "box_type")),
      star_requirement(NumberOf(fields, "star_requirement")),
      level_requirement(NumberOf(fields, "level_requirement")),
      key_requirement(NumberOf(fields, "key_requirement")),
      key_price(NumberOf(fields, "key_price")),
      level_zone(NumberOf(fields, "level_zone")),
      map_x(NumberOf(fields, "map_x")),
      map_y(NumberOf(fields, "map_y")),
      reward_coins(NumberOf(fields, "reward_coins")),
      reward_heart(NumberOf(fields, "reward_heart")),
      reward1_type(NumberOf(fields, "reward1_type")),
      reward1_param(NumberOf(fields, "reward1_param")),
      reward2_type(NumberOf(fields, "reward2_type")),
      reward2_param(NumberOf(fields, "reward2_param")),
      opened(TextOf(fields, "opened") == "true") {}

// The signed size keeps the comparison right for a requirement of 0 or less, which admits no
// sender. With a requirement of 3, the fourth call adds nothing. The sender gets an empty profile
// and the uid "-1".
void GateModel::insetSender() {
    if (std::ssize(senders) < key_requirement) senders.push_back({{}, "-1"});
}

MyInfoModel::MyInfoModel(const TextFields& fields)
    : FacebookProfile(ProfileOf(fields)),
      mid(TextOf(fields, "mid")),
      uid(TextOf(fields, "uid")),
      wdate(TextOf(fields, "wdate")),
      total_spend(NumberOf(fields, "total_spend")),
      total_play(NumberOf(fields, "total_play")),
      neighbor_count(NumberOf(fields, "neighbor_count")),
      life_reward_date(TextOf(fields, "life_reward_date")),
      sound_stat(NumberOf(fields, "sound_stat")),
      bonus_check(NumberOf(fields, "bonus_check")),
      bonus_days(NumberOf(fields, "bonus_days")),
      new_member(NumberOf(fields, "new_member")),
      bonus_item(TextOf(fields, "bonus_item")),
      mobile_event(NumberOf(fields, "mobile_event")),
      mobile_reward(NumberOf(fields, "mobile_reward")),
      daily_spin(NumberOf(fields, "daily_spin")),
      is_eu(NumberOf(fields, "is_eu")),
      gdpr_status(NumberOf(fields, "gdpr_status")),
      fl_gdpr_status(NumberOf(fields, "fl_gdpr_status")) {
    // Replaces the zeros that the changing fields start with, by the same path as later updates.
    updateModel(fields);
}

// Overwrites each of these fields, so the table must be complete: a missing key sets its field to
// 0 and does not keep the old value. The zone comes last because it needs the new level.
void MyInfoModel::updateModel(const TextFields& fields) {
    game_level = NumberOf(fields, "game_level");
    star_point = NumberOf(fields, "star_point");
    coin = NumberOf(fields, "coin");
    life = NumberOf(fields, "life");
    max_life = NumberOf(fields, "max_life");
    fb_credit = NumberOf(fields, "fb_credit");
    life_process_time = NumberOf(fields, "life_process_time");
    bonus_reward = NumberOf(fields, "bonus_reward");
    level_zone = ZoneOf(game_level, kLevelsInAZone);
}

RankModel::RankModel(const TextFields& fields)
    : FacebookProfile(ProfileOf(fields)),
      hid(TextOf(fields, "hid")),
      uid(TextOf(fields, "uid")),
      gid(NumberOf(fields, "gid")),
      best_score(NumberOf(fields, "best_score")),
      star_point(NumberOf(fields, "star_point")),
      wdate(TextOf(fields, "wdate")),
      try_count(TextOf(fields, "try_count")),
      rank(NumberOf(fields, "rank")),
      oldStar(star_point) {}

}  // namespace glacet
