#include "server/records/PlayerRecords.h"

namespace glacet {
namespace {

constexpr ParseStringConverter kLong;
constexpr ParseStrToInt kInt;
constexpr DateTimeConverter kDate;

}  // namespace

void Member::MapJson(JsonMap& map) {
    map("mid", Mid, kLong);
    map("uid", Uid);
    map("game_level", GameLevel, kInt);
    map("star_point", StarPoint, kLong);
    map("wdate", Wdate, kDate);
    map("coin", Coin, kLong);
    map("life", Life, kLong);
    map("max_life", MaxLife, kLong);
    map("credit", Credit, kLong);
    map("fb_credit", FbCredit, kLong);
    map("fb_fname", FbFname);
    map("fb_name", FbName);
    map("fb_imgsrc", FbImgsrc);
    map("total_spend", TotalSpend, kLong);
    map("total_play", TotalPlay, kLong);
    map("neighbor_count", NeighborCount, kLong);
    map("life_reward_date", LifeRewardDate, kDate);
    map("start_unix_time", StartUnixTime, kLong);
    map("level_zone", LevelZone, kLong);
    map("sound_stat", SoundStat, kLong);
    map("lang", Lang, kLong);
    map("life_process_time", LifeProcessTime, kLong);
    map("unix_life_reward_date", UnixLifeRewardDate, kLong);
    map("sendable", Sendable, kInt);
    map("waiting", waiting, kInt);
}

void GameHistory::MapJson(JsonMap& map) {
    map("hid", Hid, kLong);
    map("mid", Mid, kLong);
    map("gid", Gid, kLong);
    map("best_score", BestScore, kLong);
    map("star_point", StarPoint, kInt);
    map("wdate", Wdate, kDate);
    map("try_count", TryCount, kLong);
}

void IngameHistory::MapJson(JsonMap& map) {
    map("iid", Iid, kLong);
    map("left_count", LeftCount, kLong);
    map("expire_date", ExpireDate, kDate);
    map("expire_time", ExpireTime, kLong);
}

void TboxOpenHistory::MapJson(JsonMap& map) {
    map("hid", Hid, kLong);
    map("mid", Mid, kLong);
    map("target_box", TargetBox, kLong);
    map("wdate", Wdate, kDate);
}

void UserRank::MapJson(JsonMap& map) {
    map("best_score", BestScore, kLong);
    map("uid", Uid);
    map("gid", Gid, kLong);
    map("star_point", StarPoint, kLong);
}

void Message::MapJson(JsonMap& map) {
    map("senduid", senduid);
    map("recvuid", recvuid);
    map("type", type);
    map("fb_name", fb_name);
    map("fb_fname", fb_fname);
    map("fb_imgsrc", fb_imgsrc);
    map("target_box", target_box);
}

}  // namespace glacet
