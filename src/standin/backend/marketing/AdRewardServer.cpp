#include <fmt/format.h>

#include "standin/backend/Servers.h"
#include "standin/backend/game/Account.h"

namespace glacet::standin::backend {
namespace {

constexpr std::string_view kGameCode = "qv";

/// How often an offer has been claimed in the period that is running. A period begins with its first claim.
struct Charges {
    std::int64_t used = 0;
    std::int64_t periodEnd = 0;
};

Charges ChargesOf(World& world, std::int64_t mid, std::int64_t offer) {
    const auto rows = world.database.Rows(
        "SELECT used, period_end FROM ad_charge WHERE mid = ? AND offer = ? AND period_end > ?",
        {mid, offer, world.now});
    return rows.empty() ? Charges{0, world.now} : Charges{rows[0].integers[0], rows[0].integers[1]};
}

/// The player of another game server gets an account here that only counts their claims.
Account Visitor(World& world, std::string_view uid) {
    const std::string identifier = fmt::format("visitor {}", uid);
    if (auto known = Account::Find(world, Provider::Device, identifier)) return *known;
    return Account::Create(world, Provider::Device, identifier);
}

/// The client keeps the user type of its first login, so only the uid tells who is asking.
std::optional<Account> FindPlayer(World& world, std::string_view uid) {
    if (world.options.playersAreElsewhere) return Visitor(world, uid);
    if (auto account = Account::Find(world, Provider::Facebook, uid)) return account;
    return Account::Find(world, ParseInteger(uid).value_or(0));
}

/// An offer of the catalogue as it travels.
Json Item(const std::string& id, const Json& offer, std::int64_t secondsLeft) {
    const std::string format = Text(offer, "format");
    const std::string android = "standin-android-" + format;
    const std::string ios = "standin-ios-" + format;
    Json rewards = Json::array();
    if (const Json& reward = Member(offer, "reward"); reward.is_string()) {
        rewards.push_back({{"item_id", 0},
                           {"item_type", reward},
                           {"quantity", Integer(offer, "quantity")},
                           {"content", Json::array()},
                           {"reward_key", Text(offer, "placement")}});
    }
    return {{"conditions",
             {{"clear", 0},
              {"fail", 0},
              {"payer", 0},
              {"play", 0},
              {"time_remain", secondsLeft},
              {"time_total", Integer(offer, "period")}}},
            {"info",
             {{"active", true},
              {"id", id},
              {"id_aos_app", "standin-android"},
              {"id_aos_unit", android},
              {"id_ios_app", "standin-ios"},
              {"id_ios_unit", ios},
              {"aos_max_adunit", android},
              {"ios_max_adunit", ios},
              {"aos_ombrix_max_adunit", android},
              {"ios_ombrix_max_adunit", ios},
              {"type_2_3_0", format}}},
            {"rewards", std::move(rewards)}};
}

bool TakeCharge(World& world, std::int64_t mid, std::int64_t id, const Json& offer) {
    const std::int64_t period = Integer(offer, "period");
    if (period <= 0) return true;
    const Charges charges = ChargesOf(world, mid, id);
    if (charges.used >= Integer(offer, "charges")) return false;
    world.database.Run(
        "REPLACE INTO ad_charge VALUES (?, ?, ?, ?)",
        {mid, id, charges.used + 1, charges.used == 0 ? world.now + period : charges.periodEnd});
    return true;
}

/// Moves, lives and spins are used up on the spot, and leave nothing in the account.
void Credit(Account& account, const Json& offer) {
    const std::string reward = Text(offer, "reward");
    const std::int64_t quantity = Integer(offer, "quantity");
    if (reward == "coin") account.coins += quantity;
    if (reward == "gem") account.gems += quantity;
    if (reward == "booster") account.freeBoosters += quantity;
    account.Save();
}

}  // namespace

Reply ServeAdOffers(World& world, const Request& request, std::string_view) {
    if (request.Field("game") != kGameCode) return Reply::Error(status::kNotFound, "No such game.");
    const std::optional<Account> player = FindPlayer(world, request.Field("uid"));

    Json items = Json::object();
    for (const auto& entry : world.assets.Table("ad_offer").items()) {
        const Charges charges =
            ChargesOf(world, player ? player->mid : 0, ParseInteger(entry.key()).value_or(-1));
        items[entry.key()] = Item(entry.key(), entry.value(), charges.periodEnd - world.now);
    }
    Json echo;
    for (const char* key : {"game", "platform", "server_type", "uid", "user_type"})
        echo[key] = request.Field(key);
    return Reply::Of({{"req", echo},
                      {"res",
                       {{"monetization", {{"items", std::move(items)}}},
                        {"rewards", Json::array()},
                        {"user_id", request.Field("uid")}}}});
}

Reply ServeAdClaim(World& world, const Request& request, std::string_view) {
    const Json claim = ParseObject(request.body);
    const Json& context = Member(claim, "context");
    std::optional<Account> player = FindPlayer(world, Text(context, "uid"));
    if (Text(context, "game") != kGameCode || !player)
        return Reply::Error(status::kForbidden, "No such player.");

    // Only the id is taken from the claim: what the offer is worth is for the catalogue to say.
    const std::int64_t id = Integer(Member(Member(claim, "req"), "info"), "id", -1);
    const Json& offer = world.assets.Find("ad_offer", id);
    if (Text(offer, "reward").empty()) return Reply::Error(status::kBadRequest, "That offer has no reward.");
    if (!TakeCharge(world, player->mid, id, offer)) {
        return Reply::Error(status::kTooManyRequests, "That offer is used up for now.");
    }
    Credit(*player, offer);
    return Reply::Of({{"res", {{"user_id", Text(context, "uid")}}}, {"result", "success"}});
}

}  // namespace glacet::standin::backend
