/// All that the client knows of the game and of the signed-in player, for as long as the app runs. The title
/// screen fills the catalogue and login fills the player's state; nothing ever clears it. A pointer into a
/// table is good until that table is replaced.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "board/data/BlockData.h"
#include "board/data/InGameItemData.h"
#include "board/data/ItemData.h"
#include "board/data/LevelData.h"
#include "framework/app/MonoSingleton.h"
#include "server/player/StageData.h"
#include "server/player/UserData.h"
#include "server/records/CatalogueRecords.h"
#include "server/records/PlayerRecords.h"

namespace glacet {

class NetResult;
class Texture;
struct UserInfoResult_Data;

/// On the `SignalBus`: the counts of the player's in-game items may have changed.
struct InGameItemHistoryChanged {};

class DataMgr final : public MonoSingleton<DataMgr> {
public:
    // The catalogue.

    void SetGameData(IdTable<LevelData> levelDataDic) { LevelDataDic = std::move(levelDataDic); }
    void SetBallData(std::vector<BlockData> ballDatas) { BallDatas = std::move(ballDatas); }
    void SetItemData(std::vector<Engine::ItemData> itemDatas);
    void SetInGameItem(std::vector<Engine::InGameItemData> inGameItemDatas);
    void SetStarKey(IdTable<KeyedList<Starkey>> starKeyDic) { StarkeyDic = std::move(starKeyDic); }
    void SetTreasureBox(IdTable<TreasureBox> treasureBoxes) { TreasureBoxDic = std::move(treasureBoxes); }
    void SetShopPackageData(std::vector<ShopPackageData> packages) { ShopPackageDatas = std::move(packages); }
    static void SetContinuePackageData(std::vector<InGameContinueData> list);

    /// Each gives null for an unknown id.
    [[nodiscard]] const LevelData* GetLevelData(int level) const;
    [[nodiscard]] const Engine::ItemData* GetItemData(int iid) const;
    [[nodiscard]] const Engine::InGameItemData* GetInGameData(int iid) const;
    static const std::vector<InGameContinueData>& InGameContinueDataList();

    /// The stars that a score earns; 0 on an unknown level.
    [[nodiscard]] int GetStarPoint(int level, std::int64_t score) const;
    [[nodiscard]] int GetStarPoint(std::string_view level, std::int64_t score) const;

    // The player.

    void SetBasicData(UserInfoResult_Data info);
    /// Takes from the player's whole record what a purchase can change: the balances, the items, the keys,
    /// the gates and the free spin.
    void SetHoldings(UserInfoResult_Data info);
    /// Takes the "member" and the "ingame_history" of a reply, each if it is there. If either cannot be read,
    /// takes neither and gives false.
    bool SetPlayerChanges(const NetResult& result);
    /// Uploads, once, the progress that older versions of the game kept on the device.
    void SyncLocalData();

    void SetIngameHistory(IdTable<IngameHistory> history);
    /// False for an item that the player has never owned.
    bool SetInGameItemCnt(int iid, std::int64_t leftCnt);
    [[nodiscard]] int GetInGameItemCnt(int iid) const;

    /// Neither acts before the server has told of the keys.
    void SetStageKey(int stage, int keyCnt);
    void AddStageKey(int stage, int keyCnt) { SetStageKey(stage, GetStageKey(stage) + keyCnt); }
    [[nodiscard]] int GetStageKey(int stage) const;
    [[nodiscard]] int CurrentKeyCnt() const { return GetStageKey(User.LevelZone); }

    /// The stars are replaced; the best score only rises.
    void SetStarPoint(int level, int starPoint, std::int64_t score);
    [[nodiscard]] int GetCurStarPoint(int level) const;
    /// The stars earned on the stage numbered `zone` + 1.
    [[nodiscard]] int GetLevelZoneStar(int zone) const;

    void SetDailySpin(std::int64_t state) { IsExistFreeSpin = state == 1; }
    void SetCurrentLevelData(std::optional<LevelData> levelData) { CurrentLevelData = std::move(levelData); }

    IdTable<LevelData> LevelDataDic;
    IdTable<TreasureBox> TreasureBoxDic;
    /// By stage.
    IdTable<KeyedList<Starkey>> StarkeyDic;
    std::vector<BlockData> BallDatas;
    /// Both ascend by `Iid`.
    std::vector<Engine::ItemData> ItemDatas;
    std::vector<Engine::InGameItemData> InGameDatas;
    std::vector<ShopPackageData> ShopPackageDatas;

    UserData User;
    StageData Stage;
    bool IsExistFreeSpin = false;
    /// A purchase may have gone through unanswered, and the record that would tell has not come since.
    bool IsRecordInDoubt = false;
    bool IsPaidUser = false;
    int Max_Level = 0;
    /// The seconds that one life takes to come back.
    std::int64_t total_refillSec = 0;
    std::int64_t freeKeyWaitSecTime = 0;
    IdTable<GameHistory> GameHistoryDic;
    IdTable<IngameHistory> IngameHistoryDic;
    IdTable<TboxOpenHistory> TboxOpenHistoryDic;
    std::optional<KeySenders> KeySenderDic;
    /// Set while a level is being played.
    std::optional<LevelData> CurrentLevelData;

    IdTable<Member> FriendDic;
    /// The highest level first.
    std::vector<Member> Friends;
    IdTable<std::shared_ptr<Texture>> FriendTextureDic;
    IdTable<std::vector<UserRank>> LevelRankDic;
    std::vector<Message> messages;

private:
    void SetFriends(IdTable<Member> friends);
    /// All of the holdings but the items, which are taken from `info`.
    void SetBalancesAndGates(UserInfoResult_Data& info);
};

}  // namespace glacet
