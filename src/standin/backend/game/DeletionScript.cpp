/*
 * Answers requests about deleting accounts, which name a mode: "chk" reports on a deletion, "set"
 * schedules one and "rmv" calls it off. The last two both go through Schedule, which writes the
 * moment of deletion into the accounts that the packet names, with 0 standing for none. Nothing is
 * removed here: ServeGame has Account::DeleteExpired called before it runs a script. Withdraw does
 * its own proof of ownership and is not wrapped in ForPlayer, which would turn away an account
 * whose deletion is pending.
 */
#include "standin/backend/game/Scripts.h"
#include "standin/backend/vendor/Tokens.h"

namespace glacet::standin::backend {
namespace {

/// Whether the sender of the packet has shown that the account is theirs.
bool IsSenders(World& world, const Json& packet, const Account& account) {
    const std::string device = Text(packet, "device_id");
    if (account.provider == Provider::Device) return account.identifier == device;
    if (account.provider == Provider::Apple) return account.Trusts(device);
    // Either key may carry the token. It must belong to this very account, so a valid token of
    // another Facebook user does not count.
    for (const char* key : {"facebook_access_token", "access_token"}) {
        const auto grant = CheckToken(world, Provider::Facebook, Text(packet, key));
        if (grant && grant->id == account.identifier) return true;
    }
    return false;
}

/// Sets the moment of deletion on every account that the packet names, and returns how many there are.
int Schedule(World& world, const Json& packet, std::int64_t deleteAt) {
    constexpr std::pair<Provider, std::string_view> kKeys[] = {{Provider::Device, "guest_identifier"},
                                                               {Provider::Apple, "apple_identifier"},
                                                               {Provider::Facebook, "facebook_identifier"}};
    int named = 0;
    for (const auto& [provider, key] : kKeys) {
        std::optional<Account> account = Account::Find(world, provider, Text(packet, key));
        if (!account) continue;
        // A refusal here also undoes the accounts that earlier rounds of the loop have saved,
        // because Run rolls back to its savepoint.
        Require(IsSenders(world, packet, *account), Code::NotLoggedIn, "That account is not yours.");
        account->deleteAt = deleteAt;
        account->Save();
        ++named;
    }
    return named;
}

Outcome Check(World& world, const Json& packet) {
    const auto provider = ParseProvider(Text(packet, "chk_provider"));
    Require(provider.has_value(), Code::BadRequest, "Unknown provider.");
    const auto account = Account::Find(world, *provider, Text(packet, "chk_identifier"));
    const bool pending = account && account->deleteAt != 0;
    return {pending ? Code::PendingDeletion : Code::Ok,
            {{"errmsg", pending ? "This account is being deleted." : ""},
             {"remain_sec", pending ? account->deleteAt - world.now : 0},
             {"withdraw_btn", world.options.deletionButton ? 1 : 0}}};
}

}  // namespace

Outcome Withdraw(World& world, const Json& packet) {
    const std::string mode = Text(packet, "withdraw_mode");
    if (mode == "chk") return Check(world, packet);
    if (mode == "rmv") {
        // The count is not looked at, so calling off a deletion answers Ok even when no account
        // was found.
        Schedule(world, packet, 0);
        return {Code::Ok, {{"errmsg", ""}}};
    }

    Require(mode == "set", Code::BadRequest, "Unknown mode.");
    const BackendOptions& options = world.options;
    // A positive number of seconds wins over the days: 90 seconds and 7 days give a wait of 90
    // seconds, while 0 seconds and 7 days give 7 days.
    const std::int64_t wait =
        options.deletionSeconds > 0 ? options.deletionSeconds : options.deletionDays * kSecondsPerDay;
    Require(Schedule(world, packet, world.now + wait) > 0, Code::NotLoggedIn, "There is no such account.");
    return {Code::Ok, {{"errmsg", ""}, {"remain_sec", wait}}};
}

}  // namespace glacet::standin::backend
