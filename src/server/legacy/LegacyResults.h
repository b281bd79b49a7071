/// The shapes of the replies that the game reads member by member, or not at all.
#pragma once

#include <cstdint>
#include <optional>

#include "board/data/BlockData.h"
#include "board/data/ItemData.h"
#include "board/data/LevelData.h"
#include "server/protocol/Results.h"

namespace glacet {

// The envelope shared by most old replies, with `Data` as the payload. The spelling of the members
// does not reach the wire: the keys are "return_code" and "return_data".
template <class Data>
struct OldServerReply {
    // Starts as unreadable, so that a reply whose code was never read does not pass for one with a
    // real code.
    std::int64_t RetrunCode = NetResult::kUnreadable;
    // Optional, so that a reply without data can be told from one whose data holds default values.
    std::optional<Data> RetrunData;

    void MapJson(JsonMap& map) { map("return_code", RetrunCode)("return_data", RetrunData); }
};

using OpenHistory = TboxOpenHistory;

struct UserBasicInfoResult_Data {
    // The type needs its namespace because the member of the same name would hide it.
    std::optional<glacet::Member> Member;

    void MapJson(JsonMap& map) { map("member", Member); }
};

using StageOpenResult_Data = UserBasicInfoResult_Data;
using BuyJewelResult_Data = UserBasicInfoResult_Data;

// `Game` here is a `LevelData`, not the struct `Game` that parses its numbers from text. Either
// part may be absent, so test both before use.
struct GameStartResult_Data {
    std::optional<glacet::Member> Member;
    std::optional<LevelData> Game;

    void MapJson(JsonMap& map) { map("member", Member)("game", Game); }
};

struct CheckFreeKeyResult_Data {
    std::int64_t FreeKeyWaitingTime = 0;
    std::optional<glacet::Member> Member;
    // Filled from "tbox_open_history"; the member's name differs from the key.
    IdTable<OpenHistory> Histories;

    void MapJson(JsonMap& map) {
        map("free_key_waiting_time", FreeKeyWaitingTime)("member", Member)("tbox_open_history", Histories);
    }
};

struct ExchangeResult_Data {
    std::int64_t ChangeResult = 0;
    std::optional<glacet::Member> Member;
    IdTable<glacet::IngameHistory> IngameHistory;

    void MapJson(JsonMap& map) {
        map("change_result", ChangeResult)("member", Member)("ingame_history", IngameHistory);
    }
};

// Under "game" this reply has a table of levels, where `GameStartResult_Data` has a single level
// under the same key.
struct GetGameDataResult_Data {
    IdTable<LevelData> Game;

    void MapJson(JsonMap& map) { map("game", Game); }
};

// Wrapped in `ServerReply` below, unlike the other payloads here, which use `OldServerReply`.
struct GetBallData_Data {
    IdTable<BlockData> Ball;

    void MapJson(JsonMap& map) { map("ball", Ball); }
};

struct ItemInfo_Data {
    IdTable<Engine::ItemData> Item;

    void MapJson(JsonMap& map) { map("item", Item); }
};

using GetBallData = ServerReply<GetBallData_Data, std::int64_t>;
using UserBasicInfoResult = OldServerReply<UserBasicInfoResult_Data>;
using GameStartResult = OldServerReply<GameStartResult_Data>;
using StageOpenResult = OldServerReply<StageOpenResult_Data>;
using CheckFreeKeyResult = OldServerReply<CheckFreeKeyResult_Data>;
using BuyJewelResult = OldServerReply<BuyJewelResult_Data>;
using ExchangeResult = OldServerReply<ExchangeResult_Data>;
using GetGameDataResult = OldServerReply<GetGameDataResult_Data>;
using ItemInfo = OldServerReply<ItemInfo_Data>;

}  // namespace glacet
