/// One record for each command of the game server. Fill one and hand it to `NetMgr::Send`; a field without a
/// value is not sent, and numbers in text fields are plain decimals.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "server/protocol/NetJSonParam.h"

namespace glacet::Protocols {

// Has no fields, so the empty `MapJson` of the base serves.
struct CheckVersion final : NetJSonParam {
    CheckVersion() : NetJSonParam("ma_get_version.php") {}
};

// Nothing here names the player, so whatever identifies the account has to reach the server
// outside these fields.
struct Auth final : NetJSonParam {
    Auth() : NetJSonParam("ma_get_user_auth.php") {}
};

struct UserInfo final : NetJSonParam {
    UserInfo() : NetJSonParam("ma_get_user_data.php") {}
};

// `DataName` is a list, so `GetData` yields nothing for this record; its fields have to be taken
// from `GetJObject`.
struct GetGameData final : NetJSonParam {
    // The flag becomes a text in both cases, so false goes out as "0" and is not left out.
    GetGameData(bool includeConstData, std::vector<std::string> dataNames)
        : NetJSonParam("ma_get_game_data.php"),
          DataName(std::move(dataNames)),
          IncludeConstData(includeConstData ? "1" : "0") {}
    void MapJson(JsonMap& map) override {
        map("data_name", DataName);
        map("const_data", IncludeConstData);
    }

    std::vector<std::string> DataName;
    std::string IncludeConstData;
};

// One row of `Sync_ClientData::History`. It is no request of its own, so it has no script and its
// `MapJson` overrides nothing.
struct LocalDataHistory {
    void MapJson(JsonMap& map) {
        map("level", Level);
        map("score", Score);
        map("star", Star);
    }

    std::int64_t Level = 0;
    std::int64_t Score = 0;
    std::int64_t Star = 0;
};

/// Uploads the progress that older versions of the game kept on the device.
struct Sync_ClientData final : NetJSonParam {
    Sync_ClientData() : NetJSonParam("make_device_data.php") {}
    void MapJson(JsonMap& map) override {
        map("coin", Coin);
        map("credit", Credit);
        map("history", History);
    }

    // Plain numbers, unlike `Text`, have no unset state: a balance of 0 is a value here.
    std::int64_t Coin = 0;
    std::int64_t Credit = 0;
    // A list of records, which rules out the flat form of `GetData` for this command too.
    std::vector<LocalDataHistory> History;
};

// Each ball has its own key, so one that is left unset drops out without shifting the others.
struct Game_Start final : NetJSonParam {
    Game_Start() : NetJSonParam("ma_game_start.php") {}
    void MapJson(JsonMap& map) override {
        map("gid", gid);
        map("special_ball_1", special_ball_1);
        map("special_ball_2", special_ball_2);
        map("special_ball_3", special_ball_3);
        map("special_ball_4", special_ball_4);
    }

    Text gid;
    Text special_ball_1;
    Text special_ball_2;
    Text special_ball_3;
    Text special_ball_4;
};

// Send it through `ResultOutbox`, which stores it first and keeps the order of waiting results;
// handing it straight to the transport would skip both.
struct Game_End final : NetJSonParam {
    Game_End() : NetJSonParam("ma_game_end.php") {}
    void MapJson(JsonMap& map) override {
        map("gid", gid);
        map("result_reason", result_reason);
        map("result", result);
        map("score", score);
    }

    Text gid;
    Text result_reason;
    Text result;
    // A text like its neighbours: a score of 12000 is set as "12000".
    Text score;
};

// The record checks nothing. With `tid` unset the request would go out without it, so the caller
// has to fill it.
struct Stage_Open final : NetJSonParam {
    Stage_Open() : NetJSonParam("ma_open_tbox.php") {}
    void MapJson(JsonMap& map) override { map("tid", tid); }

    Text tid;
};

// As with `Stage_Open`, the single field is left to the caller, and an unset one is dropped
// silently.
struct Use_Item final : NetJSonParam {
    Use_Item() : NetJSonParam("ma_use_item.php") {}
    void MapJson(JsonMap& map) override { map("iid", iid); }

    Text iid;
};

// All three fields are texts, the count included, so that `GetData` can deliver them as a flat
// list.
struct Exchange final : NetJSonParam {
    Exchange() : NetJSonParam("ma_exchange_gem.php") {}
    void MapJson(JsonMap& map) override {
        map("calltype", calltype);
        map("target_id", target_id);
        map("target_count", target_count);
    }

    Text calltype;
    Text target_id;
    Text target_count;
};

// `serialized` is mapped as one string and not as nested JSON, so the caller has to bring the
// finished text.
struct Send_key final : NetJSonParam {
    Send_key() : NetJSonParam("m_key_send2.php") {}
    void MapJson(JsonMap& map) override { map("serialized", serialized); }

    Text serialized;
};

struct Send_Gift final : NetJSonParam {
    Send_Gift() : NetJSonParam("m_send_gift.php") {}
    void MapJson(JsonMap& map) override {
        map("sendtype", sendtype);
        // JSON keys are case-sensitive, so the capitals have to stay as they are, here and in
        // `Request_Key`.
        map("recvURL", recvURL);
    }

    Text sendtype;
    Text recvURL;
};

struct Request_Key final : NetJSonParam {
    Request_Key() : NetJSonParam("m_key_request.php") {}
    void MapJson(JsonMap& map) override {
        map("tid", tid);
        map("recvURL", recvURL);
    }

    Text tid;
    Text recvURL;
};

struct Collect_FriendBonus final : NetJSonParam {
    Collect_FriendBonus() : NetJSonParam("m_xml_collect_friend_bonus.php") {}
    void MapJson(JsonMap& map) override { map("target_uid", target_uid); }

    Text target_uid;
};

// The reply is read as `DailySpinResult`. As it has no "return_code", `IsSuccess` is false even
// for a spin that went through; look at `Error` instead.
struct DailySpin final : NetJSonParam {
    DailySpin() : NetJSonParam("json_daily_spin.php") {}
    void MapJson(JsonMap& map) override {
        map("ads", ads);
        map("uid", uid);
    }

    Text ads;
    Text uid;
};

/// The three commands of account deletion share a script, which tells them apart by `withdraw_mode`.
inline constexpr const char* kWithdrawScript = "ma_set_withdraw.php";

// The constructor sets only the shared script, so the caller must set `withdraw_mode`; without it
// the server cannot tell this command from the other two.
struct DeleteAccount final : NetJSonParam {
    DeleteAccount() : NetJSonParam(kWithdrawScript) {}
    void MapJson(JsonMap& map) override {
        map("withdraw_mode", withdraw_mode);
        map("guest_identifier", guest_identifier);
        map("apple_identifier", apple_identifier);
        map("facebook_identifier", facebook_identifier);
        map("facebook_access_token", facebook_access_token);
    }

    Text withdraw_mode;
    Text guest_identifier;
    Text apple_identifier;
    Text facebook_identifier;
    Text facebook_access_token;
};

// Names the account by one pair of provider and identifier, where the other two commands have a
// field for each provider.
struct CheckDeleteAccount final : NetJSonParam {
    CheckDeleteAccount() : NetJSonParam(kWithdrawScript) {}
    void MapJson(JsonMap& map) override {
        map("withdraw_mode", withdraw_mode);
        map("chk_provider", chk_provider);
        map("chk_identifier", chk_identifier);
    }

    Text withdraw_mode;
    Text chk_provider;
    Text chk_identifier;
};

// Takes the same identifiers as `DeleteAccount` but no access token. Here too `withdraw_mode` has
// to be filled in by the caller.
struct CancelDeleteAccount final : NetJSonParam {
    CancelDeleteAccount() : NetJSonParam(kWithdrawScript) {}
    void MapJson(JsonMap& map) override {
        map("withdraw_mode", withdraw_mode);
        map("guest_identifier", guest_identifier);
        map("apple_identifier", apple_identifier);
        map("facebook_identifier", facebook_identifier);
    }

    Text withdraw_mode;
    Text guest_identifier;
    Text apple_identifier;
    Text facebook_identifier;
};

}  // namespace glacet::Protocols
