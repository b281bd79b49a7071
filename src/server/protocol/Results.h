/// The replies that are read whole, with `NetMgr::Result::GetJSonData`.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "server/protocol/NetResult.h"
#include "server/records/PlacementRecords.h"
#include "server/records/PlayerRecords.h"

namespace glacet {

// The envelope that the replies with a "return_code" share. `Code` is there for a code of another
// type; the aliases below all keep `int`.
template <class Data, class Code = int>
struct ServerReply {
    // Starts as unreadable because 0 means success: a reply without a code must not pass for one
    // that worked.
    Code ReturnCode = NetResult::kUnreadable;
    // Empty when there is no data, which keeps that case apart from a record full of zeros. Check
    // it before use.
    std::optional<Data> ReturnData;

    void MapJson(JsonMap& map) { map("return_code", ReturnCode)("return_data", ReturnData); }
};

struct VersionResult_Data {
    // Values of `Update`. Its default of 0 matches neither, so a missing field asks for no update.
    static constexpr int kForcedUpdate = 1;
    static constexpr int kOptionalUpdate = 2;

    int Version = 0;
    int Update = 0;
    std::string Message;

    void MapJson(JsonMap& map);
};

struct AuthResult_Data {
    std::string UserId;
    int New = 0;
    std::string before_identifier;
    std::string before_provider;
    int withdraw_btn = 0;
    int withdraw_day = 0;

    void MapJson(JsonMap& map);
};

/// The player's whole state.
struct UserInfoResult_Data {
    int MaxLevel = 0;
    std::int64_t BonusTerm = 0;
    std::int64_t DailySpin = 0;
    std::int64_t DailySpinDays = 0;
    std::int64_t FriendsCount = 0;
    std::int64_t Payments = 0;
    std::int64_t PaymentsWeb = 0;
    std::int64_t FreeKeyWaitingTime = 0;
    // The type is written with `glacet::` because the member has the same name and would otherwise
    // clash with it inside this struct.
    std::optional<glacet::Member> Member;
    IdTable<glacet::IngameHistory> IngameHistory;
    IdTable<glacet::TboxOpenHistory> TboxOpenHistory;
    IdTable<glacet::GameHistory> GameHistory;
    std::optional<KeySenders> KeySender;
    IdTable<KeyedList<UserRank>> Rank;
    // Being optional, it tells a reply without friends data from one with an empty table, which
    // the plain tables above cannot do.
    std::optional<IdTable<glacet::Member>> Friend;
    std::optional<std::vector<Message>> message;
    std::optional<std::vector<PacketDataInterstitialAd>> InterstitialAds;
    std::optional<PacketDataMRECAd> MRECConditionData;
    std::optional<PacketDataBannerAd> BannerConditionData;

    void MapJson(JsonMap& map);
};

// The base of the other deletion replies. Each derived record has to call its parent's `MapJson`
// from its own.
struct CancelDeleteAccountResult_Data {
    std::string Message;

    void MapJson(JsonMap& map);
};

struct DeleteAccountResult_Data : CancelDeleteAccountResult_Data {
    std::int64_t RemainSec = 0;

    void MapJson(JsonMap& map);
};

struct CheckDeleteAccountResult_Data : DeleteAccountResult_Data {
    // Comes from "withdraw_btn", the same key that `AuthResult_Data` reads.
    int ButtonEnable = 0;

    void MapJson(JsonMap& map);
};

using VersionResult = ServerReply<VersionResult_Data>;
using AuthResult = ServerReply<AuthResult_Data>;
using UserInfoResult = ServerReply<UserInfoResult_Data>;
using DeleteAccountResult = ServerReply<DeleteAccountResult_Data>;
using CheckDeleteAccountResult = ServerReply<CheckDeleteAccountResult_Data>;
using CancelDeleteAccountResult = ServerReply<CancelDeleteAccountResult_Data>;

// Lies two levels down in the reply, under `User` and then `DailySpin`, and both of these can be
// empty.
struct DailySpin_Data {
    /// 1 while a free spin is left.
    std::int64_t Daily = 0;
    std::int64_t Total = 0;
    /// The amount won.
    std::int64_t Slot = 0;
    int Result = 0;
    std::int64_t Ads = 0;

    void MapJson(JsonMap& map);
};

struct DailSpinUser {
    std::optional<Member> FbUserInfo;
    std::optional<DailySpin_Data> DailySpin;

    void MapJson(JsonMap& map);
};

/// The one reply without a "return_code".
struct DailySpinResult {
    std::string Result;
    /// 0 when the spin went through.
    std::int64_t Error = 0;
    // Check this and then the optional inside it before reading the spin; `Error` being 0 does not
    // fill either.
    std::optional<DailSpinUser> User;

    void MapJson(JsonMap& map);
};

}  // namespace glacet
