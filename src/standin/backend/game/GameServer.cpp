/*
 * Serves the game's scripts by name. ServeGame finds the end point in a table, clears out expired
 * accounts and lets Run call the script inside a database savepoint; the end point's writer then
 * turns the Outcome into a reply. ForAnybody and ForPlayer adapt scripts that return plain Json to
 * the one signature the table holds, and ForPlayer adds the login, the deletion check and the
 * saving. ServeCommonConfig stands apart and uses neither the table nor an account.
 */
#include <algorithm>

#include <fmt/format.h>

#include "standin/backend/Servers.h"
#include "standin/backend/game/Scripts.h"

namespace glacet::standin::backend {
namespace {

using Script = Outcome (*)(World&, const Json&);
using Writer = Reply (*)(const Outcome&);

// The script is a template argument, so each use is an ordinary function whose address fits into
// the constexpr table. The code is Ok whenever the script returns; a failure leaves as a Refusal.
template <Json (*script)(World&, const Json&)>
Outcome ForAnybody(World& world, const Json& packet) {
    return {Code::Ok, script(world, packet)};
}

// The script changes the account in memory and one Save follows. If the script throws, that Save
// is skipped, and Run takes back what was written to the database directly.
template <Json (*script)(World&, const Json&, Account&)>
Outcome ForPlayer(World& world, const Json& packet) {
    Account account = Authenticate(world, packet);
    // Comes after Authenticate, so a sender without proof is told NotLoggedIn and not that a
    // deletion is pending.
    Require(account.deleteAt == 0, Code::PendingDeletion, "This account is being deleted.");
    Json data = script(world, packet, account);
    account.Save();
    return {Code::Ok, std::move(data)};
}

Reply WriteResult(const Outcome& outcome) {
    return Reply::Of({{"return_code", outcome.code}, {"return_data", outcome.data}});
}

// A failed spin carries just the code. The message that Run puts into the data is dropped.
Reply WriteSpin(const Outcome& outcome) {
    if (outcome.code != Code::Ok) return Reply::Of({{"result", "fail"}, {"error", outcome.code}});
    return Reply::Of({{"result", "success"}, {"error", outcome.code}, {"user", outcome.data}});
}

// The code goes out as a number in the XML, TooSoon as 1104 for instance, and a refusal's message
// is not sent.
Reply WriteBonus(const Outcome& outcome) {
    return {.contentType = "text/xml",
            .body = fmt::format(
                R"(<?xml version="1.0" encoding="UTF-8"?><GLACET error="{}" collect_reward="{}"/>)",
                static_cast<int>(outcome.code), Integer(outcome.data, "collect_reward"))};
}

// Table entries that give no writer get WriteResult.
struct EndPoint {
    std::string_view name;
    Script script;
    Writer writer = WriteResult;
};

constexpr EndPoint kEndPoints[] = {
    {"ma_get_version.php", ForAnybody<GetVersion>},
    {"ma_get_game_data.php", ForAnybody<GetGameData>},
    {"ma_get_user_auth.php", ForAnybody<LogIn>},
    {"ma_set_withdraw.php", Withdraw},
    {"ma_get_user_data.php", ForPlayer<GetUserData>},
    {"ma_get_member_data.php", ForPlayer<GetMember>},
    {"make_device_data.php", ForPlayer<UploadLegacySave>},
    {"ma_game_start.php", ForPlayer<StartGame>},
    {"ma_game_end.php", ForPlayer<EndGame>},
    {"ma_use_item.php", ForPlayer<UseItem>},
    {"ma_open_tbox.php", ForPlayer<OpenGate>},
    {"ma_check_free_key.php", ForPlayer<CheckFreeKey>},
    {"ma_exchange_gem.php", ForPlayer<ExchangeGems>},
    {"ma_buy_jewel.php", ForPlayer<BuyJewels>},
    {"m_send_gift.php", ForPlayer<SendGift>},
    {"m_key_request.php", ForPlayer<RequestKeys>},
    {"m_key_send2.php", ForPlayer<SendKeys>},
    {"m_xml_publish_check.php", ForPlayer<CheckPublished>},
    {"m_xml_collect_friend_bonus.php", ForPlayer<CollectFriendBonus>, WriteBonus},
    {"json_daily_spin.php", ForPlayer<Spin>, WriteSpin},
    // Lives are unlimited, so there is nothing to count or to refill.
    {"m_xml_version_sync.php", ForPlayer<GetMember>},
    {"m_xml_refill_energy.php", ForPlayer<GetMember>},
};

// Only a Refusal becomes an answer here. Other exceptions pass through to the caller without the
// rollback below.
Outcome Run(World& world, Script script, const Json& packet) {
    world.database.Run("SAVEPOINT script");
    try {
        // Checked inside the try block, so that even an unreadable packet is answered in the
        // format of its end point.
        Require(!packet.empty(), Code::BadRequest, "The packet cannot be read.");
        return script(world, packet);
    } catch (const Refusal& refusal) {
        world.database.Run("ROLLBACK TO script");
        return {refusal.code, {{"errmsg", refusal.what()}}};
    }
}

}  // namespace

Reply ServeGame(World& world, const Request& request, std::string_view rest) {
    const auto* endPoint = std::ranges::find(kEndPoints, rest, &EndPoint::name);
    if (endPoint == std::end(kEndPoints)) return Reply::Error(status::kNotFound, "No such script.");
    // Runs before the savepoint is set, so a script that is refused does not bring expired
    // accounts back. The script itself then no longer finds them.
    Account::DeleteExpired(world);
    return endPoint->writer(Run(world, endPoint->script, ParseObject(request.Field("packet_param"))));
}

// Only the presence of "game_index" matters; its value is not read.
Reply ServeCommonConfig(World& world, const Request& request, std::string_view) {
    const Json packet = ParseObject(request.Field("packet_param"));
    if (!packet.contains("game_index")) return Reply::Error(status::kBadRequest, "Which game?");
    return Reply::Of(
        {{"return_code", "0"}, {"return_data", {{"ATT_ENABLE", world.options.trackingPrompt ? 1 : 0}}}});
}

}  // namespace glacet::standin::backend
