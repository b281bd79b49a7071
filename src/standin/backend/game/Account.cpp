/*
 * Loads an account's row into an object, changes it and writes it back. Payments change only the
 * fields in memory, so they are lost unless Save follows, whereas items and trusted devices go
 * straight to the database. Create inserts the row first, because the items and results that it
 * then adds are stored under the new mid.
 */
#include "standin/backend/game/Account.h"

#include <algorithm>
#include <array>

#include "standin/backend/game/Refusal.h"

namespace glacet::standin::backend {
namespace {

// In the order of `Provider`.
constexpr std::array<std::string_view, 3> kProviderNames = {"DEVICE", "FACEBOOK", "APPLE"};

}  // namespace

// These names are stored in the account rows and searched for by Find, so renaming one would cut
// existing accounts off from their sign-in.
std::string_view ProviderName(Provider provider) {
    return kProviderNames.at(static_cast<std::size_t>(provider));
}

std::optional<Provider> ParseProvider(std::string_view name) {
    const auto found = std::ranges::find(kProviderNames, name);
    if (found == kProviderNames.end()) return std::nullopt;
    return static_cast<Provider>(found - kProviderNames.begin());
}

std::optional<Account> Account::Find(World& world, std::int64_t mid) {
    const std::vector<Row> rows = world.database.Rows(
        "SELECT created, delete_at, level, coins, gems, payments, plays, playing, free_boosters, spare_keys,"
        " key_wait_start, legacy_uploaded, provider, identifier FROM account WHERE mid = ?",
        {mid});
    if (rows.empty()) return std::nullopt;

    Account account(world);
    account.mid = mid;
    // One index runs over all selected columns, numbers and texts alike: the twelve numbers take 0
    // to 11, the provider is text 12 and the identifier text 13. The list of fields must therefore
    // keep the order of the SELECT.
    std::size_t column = 0;
    for (const auto field :
         {&Account::created, &Account::deleteAt, &Account::level, &Account::coins, &Account::gems,
          &Account::payments, &Account::plays, &Account::playing, &Account::freeBoosters, &Account::spareKeys,
          &Account::keyWaitStart, &Account::legacyUploaded}) {
        account.*field = rows.front().integers[column++];
    }
    // A stored name that is not known counts as a device account.
    account.provider = ParseProvider(rows.front().texts[column++]).value_or(Provider::Device);
    account.identifier = rows.front().texts[column];
    return account;
}

std::optional<Account> Account::Find(World& world, Provider provider, std::string_view identifier) {
    const auto mid = world.database.Number("SELECT mid FROM account WHERE provider = ? AND identifier = ?",
                                           {ProviderName(provider), identifier});
    return mid ? Find(world, *mid) : std::nullopt;
}

// The level, balances and payments of the returned account are not stored yet, so the caller has
// to Save it.
Account Account::Create(World& world, Provider provider, std::string_view identifier) {
    world.database.Run("INSERT INTO account (provider, identifier, created) VALUES (?, ?, ?)",
                       {ProviderName(provider), identifier, world.now});
    Account account = Find(world, provider, identifier).value();
    const BackendOptions& options = world.options;
    // The values follow the member order of Progress: level, stars, coins, gems. All are ints, so
    // swapping two would still compile.
    account.Apply({options.startLevel, options.startStars, options.startCoins, options.startGems});
    account.payments = options.startPaid ? 1 : 0;
    for (const Json& item : world.assets.Table("in_game_item")) {
        account.AddItem(Integer(item, "iid"), options.startItems);
    }
    return account;
}

void Account::DeleteExpired(World& world) {
    // Starting at 1 leaves out the 0 of accounts without a pending deletion. An account whose time
    // equals the present second is deleted.
    world.database.Run("DELETE FROM account WHERE delete_at BETWEEN 1 AND ?", {world.now});
}

// Writes absolute values, so of two objects for the same account the one saved last wins. Changes
// to created, provider and identifier are not written.
void Account::Save() const {
    Store().Run(
        "UPDATE account SET delete_at = ?, level = ?, coins = ?, gems = ?, payments = ?, plays = ?, playing "
        "= ?,"
        " free_boosters = ?, spare_keys = ?, key_wait_start = ?, legacy_uploaded = ? WHERE mid = ?",
        {deleteAt, level, coins, gems, payments, plays, playing, freeBoosters, spareKeys, keyWaitStart,
         legacyUploaded, mid});
}

void Account::PayCoins(std::int64_t price) {
    // The check comes before the subtraction: 100 coins pay a price of 100 and leave 0, but a
    // price of 101 throws and changes nothing.
    Require(coins >= price, Code::TooFewCoins, "Not enough coins.");
    coins -= price;
}

void Account::PayGems(std::int64_t price) {
    Require(gems >= price, Code::TooFewGems, "Not enough gems.");
    gems -= price;
}

void Account::AddItem(std::int64_t iid, std::int64_t count) {
    // Nothing is written for a zero id, and a negative count cannot be used to take items away.
    if (iid == 0 || count <= 0) return;
    Store().Run("INSERT INTO item VALUES (?, ?, ?) ON CONFLICT DO UPDATE SET count = count + excluded.count",
                {mid, iid, count});
}

std::int64_t Account::TakeItem(std::int64_t iid) {
    // One statement both checks and takes. A row comes back only if there was something to take,
    // so a returned 0 means that the last one was used, while no value means that there was none.
    const auto left = Store().Number(
        "UPDATE item SET count = count - 1 WHERE mid = ? AND iid = ? AND count > 0 RETURNING count",
        {mid, iid});
    Require(left.has_value(), Code::TooFewItems, "You have none of that item.");
    return *left;
}

void Account::Trust(std::string_view device) {
    Store().Run("INSERT OR IGNORE INTO trusted_device VALUES (?, ?)", {mid, device});
}

bool Account::Trusts(std::string_view device) const {
    return Store()
        .Number("SELECT 1 FROM trusted_device WHERE mid = ? AND device = ?", {mid, device})
        .has_value();
}

}  // namespace glacet::standin::backend
