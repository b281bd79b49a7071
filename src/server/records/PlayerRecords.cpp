/*
 * Binds the player's records to the keys of the game server's JSON. Numbers go through the
 * converter for their width, ParseStringConverter for std::int64_t and ParseStrToInt for int,
 * dates go through DateTimeConverter, and text is bound without one. Each struct maps itself
 * independently, so a key that several share, such as "mid" or "wdate", is bound anew in each.
 */
#include "server/records/PlayerRecords.h"

namespace glacet {

void Member::MapJson(JsonMap& map) {
    map("mid", Mid, ParseStringConverter{});
    // Uid is text while Mid is a number, so the two ids cannot stand in for each other.
    map("uid", Uid);
    map("game_level", GameLevel, ParseStrToInt{});
    map("star_point", StarPoint, ParseStringConverter{});
    map("wdate", Wdate, DateTimeConverter{});
    map("coin", Coin, ParseStringConverter{});
    map("life", Life, ParseStringConverter{});
    map("max_life", MaxLife, ParseStringConverter{});
    map("credit", Credit, ParseStringConverter{});
    map("fb_credit", FbCredit, ParseStringConverter{});
    map("fb_fname", FbFname);
    map("fb_name", FbName);
    map("fb_imgsrc", FbImgsrc);
    map("total_spend", TotalSpend, ParseStringConverter{});
    map("total_play", TotalPlay, ParseStringConverter{});
    map("neighbor_count", NeighborCount, ParseStringConverter{});
    map("life_reward_date", LifeRewardDate, DateTimeConverter{});
    map("start_unix_time", StartUnixTime, ParseStringConverter{});
    map("level_zone", LevelZone, ParseStringConverter{});
    map("sound_stat", SoundStat, ParseStringConverter{});
    map("lang", Lang, ParseStringConverter{});
    map("life_process_time", LifeProcessTime, ParseStringConverter{});
    // Bound apart from "life_reward_date" above: one fills a DateTimeOffset, the other a plain
    // number, and nothing here derives either from the other.
    map("unix_life_reward_date", UnixLifeRewardDate, ParseStringConverter{});
    map("sendable", Sendable, ParseStrToInt{});
    map("waiting", waiting, ParseStrToInt{});
}

void GameHistory::MapJson(JsonMap& map) {
    map("hid", Hid, ParseStringConverter{});
    map("mid", Mid, ParseStringConverter{});
    map("gid", Gid, ParseStringConverter{});
    map("best_score", BestScore, ParseStringConverter{});
    // An int in this struct, hence ParseStrToInt; Member and UserRank hold the same key in 64 bits
    // and use the other converter. Changing the member's type means changing the converter with
    // it.
    map("star_point", StarPoint, ParseStrToInt{});
    map("wdate", Wdate, DateTimeConverter{});
    map("try_count", TryCount, ParseStringConverter{});
}

void IngameHistory::MapJson(JsonMap& map) {
    map("iid", Iid, ParseStringConverter{});
    map("left_count", LeftCount, ParseStringConverter{});
    map("expire_date", ExpireDate, DateTimeConverter{});
    map("expire_time", ExpireTime, ParseStringConverter{});
}

void TboxOpenHistory::MapJson(JsonMap& map) {
    map("hid", Hid, ParseStringConverter{});
    map("mid", Mid, ParseStringConverter{});
    map("target_box", TargetBox, ParseStringConverter{});
    map("wdate", Wdate, DateTimeConverter{});
}

void UserRank::MapJson(JsonMap& map) {
    map("best_score", BestScore, ParseStringConverter{});
    map("uid", Uid);
    map("gid", Gid, ParseStringConverter{});
    map("star_point", StarPoint, ParseStringConverter{});
}

void Message::MapJson(JsonMap& map) {
    map("senduid", senduid);
    map("recvuid", recvuid);
    map("type", type);
    map("fb_name", fb_name);
    map("fb_fname", fb_fname);
    map("fb_imgsrc", fb_imgsrc);
    // The one optional member: a message can be without a target box, which readers have to check
    // before they use the value.
    map("target_box", target_box);
}

}  // namespace glacet
