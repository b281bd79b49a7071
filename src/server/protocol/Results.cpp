/*
 * Ties the members of the reply records to the server's JSON names. Mapping runs from the outside
 * in: `ServerReply` or `DailySpinResult` takes the top level, and the members that are records map
 * their own. Several keys differ from the member names, so renaming a member must leave its key
 * alone.
 */
#include "server/protocol/Results.h"

namespace glacet {

void VersionResult_Data::MapJson(JsonMap& map) {
    map("version", Version);
    map("update", Update);
    map("message", Message);
}

void AuthResult_Data::MapJson(JsonMap& map) {
    map("user_id", UserId);
    map("new", New);
    map("before_identifier", before_identifier);
    map("before_provider", before_provider);
    map("withdraw_btn", withdraw_btn);
    map("withdraw_day", withdraw_day);
}

void UserInfoResult_Data::MapJson(JsonMap& map) {
    // The converter belongs to this field alone; the plain numbers below are mapped without one.
    map("max_level", MaxLevel, ParseStrToInt{});
    map("bonus_term", BonusTerm, ParseStringConverter{});
    map("daily_spin", DailySpin);
    map("daily_spin_days", DailySpinDays);
    map("friends_count", FriendsCount);
    map("payments", Payments, ParseStringConverter{});
    map("payments_web", PaymentsWeb);
    map("free_key_waiting_time", FreeKeyWaitingTime);
    map("member", Member);
    map("ingame_history", IngameHistory);
    map("tbox_open_history", TboxOpenHistory);
    map("game_history", GameHistory);
    map("key_sender", KeySender);
    map("rank", Rank);
    map("friends", Friend);
    map("message", message);
    map("interstitial", InterstitialAds);
    map("ad_mrec", MRECConditionData);
    map("ad_bottom", BannerConditionData);
}

void CancelDeleteAccountResult_Data::MapJson(JsonMap& map) {
    map("errmsg", Message);
}

void DeleteAccountResult_Data::MapJson(JsonMap& map) {
    // `MapJson` is not virtual here and hides the base's, so without this call "errmsg" would be
    // lost.
    CancelDeleteAccountResult_Data::MapJson(map);
    map("remain_sec", RemainSec);
}

void CheckDeleteAccountResult_Data::MapJson(JsonMap& map) {
    // This brings in both "errmsg" and "remain_sec", since the calls chain upwards.
    DeleteAccountResult_Data::MapJson(map);
    map("withdraw_btn", ButtonEnable);
}

void DailySpin_Data::MapJson(JsonMap& map) {
    map("daily", Daily);
    map("total", Total);
    map("slot", Slot);
    map("result", Result);
    map("ads", Ads);
}

void DailSpinUser::MapJson(JsonMap& map) {
    map("info", FbUserInfo);
    map("daily_spin", DailySpin);
}

void DailySpinResult::MapJson(JsonMap& map) {
    // A text at the top level, not to be confused with the number under the same key in
    // `DailySpin_Data`.
    map("result", Result);
    map("error", Error);
    map("user", User);
}

}  // namespace glacet
