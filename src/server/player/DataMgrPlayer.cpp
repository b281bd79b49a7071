/*
 * Applies server records to the player's state and answers questions about items, keys and stars.
 * A full record enters through `SetBasicData` at login or `SetHoldings` later, and both share
 * `SetBalancesAndGates`; smaller replies go through `SetPlayerChanges`. Tables are moved out of
 * the record, so each part of it can be used only once. Changes to the item counts after login are
 * announced on the `SignalBus`, once the new counts are in place.
 */
#include <algorithm>

#include "ads/rules/BannerConditionManager.h"
#include "ads/rules/InterstitialAdConditionManager.h"
#include "ads/rules/MRECConditionManager.h"
#include "framework/app/CoreServices.h"
#include "platform/inject/Container.h"
#include "server/account/facebook/FacebookTools.h"
#include "server/player/DataMgr.h"
#include "server/player/TimeMgr.h"
#include "server/protocol/Results.h"

namespace glacet {
namespace {

/// Stands for the sender of a key that no friend sent.
constexpr const char* kNoSender = "-2";

struct PlayerChanges {
    std::optional<Member> member;
    std::optional<IdTable<IngameHistory>> ingameHistory;

    void MapJson(JsonMap& map) { map("member", member)("ingame_history", ingameHistory); }
};

void AnnounceItemChange() {
    Inject<SignalBus>().Of<InGameItemHistoryChanged>().Raise({});
}

}  // namespace

void DataMgr::SetBasicData(UserInfoResult_Data info) {
    Max_Level = info.MaxLevel;
    total_refillSec = info.BonusTerm;
    IsPaidUser = info.Payments > 0 || info.PaymentsWeb > 0;
    freeKeyWaitSecTime = info.FreeKeyWaitingTime;
    // No item is shown before the first record.
    IngameHistoryDic = std::move(info.IngameHistory);
    SetBalancesAndGates(info);
    CoreServices::Time()->AddTimer(TimeMgr::kFreeKeyTimer, freeKeyWaitSecTime, true);

    GameHistoryDic = std::move(info.GameHistory);
    if (info.Friend) SetFriends(std::move(*info.Friend));
    if (info.message) messages = std::move(*info.message);
    // Only the levels in this record are replaced; rankings held for others stay.
    for (auto& [level, ranks] : info.Rank) LevelRankDic[level] = ValuesOf(std::move(ranks));

    if (info.InterstitialAds) Inject<IInterstitialAdConditionDataManager>().LoadData(*info.InterstitialAds);
    if (info.MRECConditionData) Inject<IMRECConditionManager>().LoadData(*info.MRECConditionData);
    if (info.BannerConditionData) Inject<IBannerConditionManager>().LoadData(*info.BannerConditionData);
}

// The balances go first, so that whoever hears the item announcement already reads the new ones.
void DataMgr::SetHoldings(UserInfoResult_Data info) {
    SetBalancesAndGates(info);
    SetIngameHistory(std::move(info.IngameHistory));
}

void DataMgr::SetBalancesAndGates(UserInfoResult_Data& info) {
    SetDailySpin(info.DailySpin);
    // A record without a member leaves the balances as they were, and one without key senders
    // leaves the keys; the box history is replaced regardless.
    if (info.Member) User.SetInfo(*info.Member);
    TboxOpenHistoryDic = std::move(info.TboxOpenHistory);
    if (info.KeySender) KeySenderDic = std::move(info.KeySender);
    // `NetMgr::AskForRecord` raises this flag when a purchase went unanswered and no record came
    // either.
    IsRecordInDoubt = false;
}

void DataMgr::SetFriends(IdTable<Member> friends) {
    FriendDic = std::move(friends);
    Friends.clear();
    for (const auto& [key, member] : FriendDic) {
        Friends.push_back(member);
        FacebookTools::GetProfileDic(this, key, FriendTextureDic);
    }
    // Highest level first; friends on the same level keep the order of the table.
    std::ranges::stable_sort(Friends, std::greater{}, &Member::GameLevel);
}

bool DataMgr::SetPlayerChanges(const NetResult& result) {
    // Both parts are read in one go before either is applied, so a bad one cannot leave the player
    // half updated.
    const auto reply = result.GetJSonData<ServerReply<PlayerChanges>>();
    if (!reply || !reply->ReturnData) return false;
    const PlayerChanges& changes = *reply->ReturnData;
    if (changes.member) User.SetInfo(*changes.member);
    if (changes.ingameHistory) SetIngameHistory(*changes.ingameHistory);
    return true;
}

void DataMgr::SetIngameHistory(IdTable<IngameHistory> history) {
    IngameHistoryDic = std::move(history);
    AnnounceItemChange();
}

bool DataMgr::SetInGameItemCnt(int iid, std::int64_t leftCnt) {
    IngameHistory* item = FindIn(IngameHistoryDic, iid);
    if (!item) return false;
    // The count is written either way, but an unchanged one is not announced.
    if (std::exchange(item->LeftCount, leftCnt) != leftCnt) AnnounceItemChange();
    return true;
}

int DataMgr::GetInGameItemCnt(int iid) const {
    const IngameHistory* item = FindIn(IngameHistoryDic, iid);
    return item ? static_cast<int>(item->LeftCount) : 0;
}

// A stage has as many keys as its list has senders, so the whole list is rewritten: a count of 3
// stores three placeholders in place of any real senders, and a negative count empties it.
void DataMgr::SetStageKey(int stage, int keyCnt) {
    if (KeySenderDic) (*KeySenderDic)[std::to_string(stage)].assign(std::max(keyCnt, 0), kNoSender);
}

int DataMgr::GetStageKey(int stage) const {
    const auto* senders = KeySenderDic ? FindIn(*KeySenderDic, stage) : nullptr;
    return senders ? static_cast<int>(senders->size()) : 0;
}

void DataMgr::SetStarPoint(int level, int starPoint, std::int64_t score) {
    // Used only if the level has no history yet; an existing entry keeps its `TryCount`. With a
    // best score of 500, a new result of 300 points and 1 star leaves 500 and sets 1 star.
    const GameHistory firstTry{.Gid = level, .BestScore = score, .TryCount = 1};
    GameHistory& history = GameHistoryDic.try_emplace(std::to_string(level), firstTry).first->second;
    history.StarPoint = starPoint;
    history.BestScore = std::max(history.BestScore, score);
}

int DataMgr::GetCurStarPoint(int level) const {
    const GameHistory* history = FindIn(GameHistoryDic, level);
    return history ? history->StarPoint : 0;
}

// Zones count from 0 and levels from 1, so zone 0 sums levels 1 to `kLevelsPerStage`. Levels
// without a history add 0.
int DataMgr::GetLevelZoneStar(int zone) const {
    int stars = 0;
    for (int step = 1; step <= StageData::kLevelsPerStage; ++step) {
        stars += GetCurStarPoint(zone * StageData::kLevelsPerStage + step);
    }
    return stars;
}

}  // namespace glacet
