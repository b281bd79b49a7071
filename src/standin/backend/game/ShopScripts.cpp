/*
 * Settles purchases, paid in gems or proven by a store receipt, at prices that come from the
 * server's own tables and constants and never from the request. A gem exchange is sorted by its
 * call type, and its checks and payment come before anything is credited. A receipt is matched to
 * its offer and credited only while nobody has claimed it. Both paths change the account in place
 * and build the reply last, so that it shows the holdings after the purchase.
 */
#include <algorithm>

#include <fmt/format.h>

#include "standin/backend/game/Records.h"
#include "standin/backend/game/Scripts.h"
#include "standin/backend/vendor/Receipts.h"

namespace glacet::standin::backend {
namespace {

constexpr std::int64_t kFiveMovesPrice = 5;
constexpr std::int64_t kKeyPrice = 3;
// Offers number their items from 1, so the fields run from "iid_1" and "quantity_1" to "iid_3" and
// "quantity_3".
constexpr int kItemsPerOffer = 3;
/// What the boosters cost during a level, in the order of their ids.
constexpr std::int64_t kBoosterPrices[] = {20, 20, 35, 40};

const Json& Offer(World& world, const std::string& table, std::int64_t id) {
    const Json& offer = world.assets.Find(table, id);
    // An id without a record stops here, so callers can read fields from the result without
    // checking it again.
    Require(offer.is_object(), Code::NotInCatalogue, "That is not for sale.");
    return offer;
}

void GiveItems(Account& account, const Json& offer) {
    for (int slot = 1; slot <= kItemsPerOffer; ++slot) {
        account.AddItem(Integer(offer, fmt::format("iid_{}", slot)),
                        Integer(offer, fmt::format("quantity_{}", slot)));
    }
}

void BuyCoins(World& world, Account& account, std::int64_t lid) {
    const Json& offer = Offer(world, "coin_price", lid);
    // The gems are taken before the coins are added, so a payment that is refused gives nothing
    // away.
    account.PayGems(Integer(offer, "price"));
    account.coins += Integer(offer, "coin");
}

void BuyContinue(World& world, Account& account, std::int64_t index) {
    const Json& offer = Offer(world, "move_package", index);
    account.PayGems(Integer(offer, "price"));
    GiveItems(account, offer);
}

void BuyItem(World& world, Account& account, std::int64_t iid) {
    const Json& item = Offer(world, "in_game_item", iid);
    Require(account.level >= Integer(item, "unlock_level"), Code::Locked, "That item is locked.");
    account.PayGems(Integer(item, "price"));
    account.AddItem(iid, Integer(item, "param_count"));
}

/// A booster won by watching an ad is settled like any other, and may be one that is still locked.
void BuyBooster(World& world, Account& account, std::int64_t iid) {
    // The place of a booster in the price list is the number of boosters with a smaller id, so
    // gaps in the ids and the order of the table do not matter. With booster ids 11, 12, 14 and
    // 15, id 14 has two below it and costs kBoosterPrices[2], which is 35.
    const auto position = std::ranges::count_if(world.assets.Table("item"), [iid](const Json& item) {
        return Integer(item, "itid") == kBoosterType && Integer(item, "iid") < iid;
    });
    // An item that is no booster also gets a position from the count, so its type must be checked
    // as well. The bound keeps the index inside the price list if the table has more boosters than
    // prices.
    Require(
        Integer(Offer(world, "item", iid), "itid") == kBoosterType && position < std::ssize(kBoosterPrices),
        Code::NotInCatalogue, "There is no such booster.");
    // A free booster is used up before any gems are, whatever the price of the one chosen.
    if (account.freeBoosters > 0) {
        --account.freeBoosters;
    } else {
        account.PayGems(kBoosterPrices[position]);
    }
}

/// The request does not name the gate, so the keys are kept until one is opened. Keys that are left from
/// an opening that failed are not charged for again.
void BuyKeys(Account& account, std::int64_t count) {
    Require(count >= 1 && count <= kKeysPerGate, Code::BadRequest, "A gate takes one to three keys.");
    // The count is the total wanted, not an addition. With 1 spare key, a request for 3 pays for
    // 2, which is 6 gems, and leaves 3. With 3 spare, a request for 2 costs nothing and leaves all
    // 3.
    if (count <= account.spareKeys) return;
    account.PayGems((count - account.spareKeys) * kKeyPrice);
    account.spareKeys = count;
}

Json Holdings(World& world, const Account& account) {
    return {{"member", MemberRecord(world, account)}, {"ingame_history", ItemHistory(world, account)}};
}

}  // namespace

Json ExchangeGems(World& world, const Json& packet, Account& account) {
    const std::string kind = Text(packet, "calltype");
    // The meaning of the target depends on the call type: a row of "coin_price" or "move_package",
    // or an item id. The "gate" and "refill" exchanges do not use it.
    const std::int64_t target = Integer(packet, "target_id");
    if (kind == "coin") {
        BuyCoins(world, account, target);
    } else if (kind == "move_package") {
        RequirePlaying(account);
        BuyContinue(world, account, target);
    } else if (kind == "item") {
        BuyItem(world, account, target);
    } else if (kind == "coin_item") {
        RequirePlaying(account);
        BuyBooster(world, account, target);
    } else if (kind == "gate") {
        BuyKeys(account, Integer(packet, "target_count"));
    } else {
        // Whatever is left must be a refill, so an unknown call type is refused before anything is
        // charged. A refill changes only the gems.
        Require(kind == "refill", Code::BadRequest, "Unknown exchange.");
        RequirePlaying(account);
        account.PayGems(kFiveMovesPrice);
    }
    Json data = Holdings(world, account);
    data["change_result"] = 1;
    return data;
}

Json BuyJewels(World& world, const Json& packet, Account& account) {
    // A package id, when there is one, decides the table, and "lid" is then not read.
    const bool isPackage = !Text(packet, "pid").empty();
    const Json& offer = isPackage ? Offer(world, "package_price", Integer(packet, "pid"))
                                  : Offer(world, "jewel_price", Integer(packet, "lid"));
    const std::optional<Purchase> purchase = CheckReceipt(world, packet);
    // The product on the receipt must be the one the offer names, or a receipt for a small
    // purchase could be credited as a large one.
    Require(purchase && purchase->product == Text(offer, "store_code"), Code::BadReceipt,
            "The receipt could not be verified.");

    // The buyer sends a receipt again when the reply was lost, and then only needs to hear the balance.
    if (purchase->creditedTo != account.mid) {
        // Zero means that nobody has been credited yet. The player's own id has skipped this
        // block, so any other value is a different account.
        Require(purchase->creditedTo == 0, Code::BadReceipt, "The receipt has been used.");
        MarkCredited(world, *purchase, account.mid);
        account.gems += Integer(offer, "credit");
        ++account.payments;
        GiveItems(account, offer);
    }
    return Holdings(world, account);
}

}  // namespace glacet::standin::backend
