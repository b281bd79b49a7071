/*
 * Carries paid receipts to the game server and keeps them until they are settled. Buy records an
 * order and starts the purchase; Redeem turns the result into a packet, stores it under the paying
 * account and sends it. SendUnanswered resends what is stored and then takes over the unclaimed
 * purchases of BillMgr, which are not stored here because the store still holds them. Both paths
 * end in the longer Send, whose settle step differs: Forget for stored packets, Confirm for
 * unclaimed ones.
 */
#include "server/store/ReceiptOutbox.h"

#include <fmt/format.h>

#include "framework/app/CoreServices.h"
#include "framework/ui/popups/ConnectionFailure.h"
#include "platform/core/Base64.h"
#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "platform/storage/Json.h"
#include "platform/storage/KeyValueStore.h"
#include "server/net/NetMgr.h"
#include "server/player/DataMgr.h"
#include "server/protocol/BuyJewel.h"
#include "server/store/BillMgr.h"
#include "server/store/GemPacks.h"

namespace glacet {
namespace {

Json Parsed(std::string_view text) {
    // Text that does not parse becomes a null Json, so callers need no error path of their own.
    return ParseJson(text).value_or(Json());
}

Protocols::BuyJewel MakePacket(const PurchaseEventArgs& purchase, const std::string& lid, bool isPackage) {
    Protocols::BuyJewel packet;
    (isPackage ? packet.pid : packet.lid) = lid;
    // The receipt is JSON whose "Payload" is text. On Android that text is JSON again, and its
    // "json" member is parsed a third time to give signed_data.
    const std::string payload = JsonString(Parsed(purchase.receipt), "Payload");
    if (Device::Platform() == TargetPlatform::Android) {
        const Json proof = Parsed(payload);
        packet.signed_data = Parsed(JsonString(proof, "json"));
        packet.signature = JsonString(proof, "signature");
    } else {
        const bool isJson = payload.find('{') != std::string::npos && payload.find('}') != std::string::npos;
        // A payload with both braces is taken for JSON and encoded, so {"a":1} is sent as
        // eyJhIjoxfQ==; any other payload is sent as it is.
        packet.receipt = isJson ? EncodeBase64(payload) : payload;
        packet.iap_item = purchase.purchasedProduct.id;
    }
    return packet;
}

/// The server's offer of a product, as the store screens sell it.
struct Offer {
    std::string lid;
    bool isPackage = false;
};

// Packages are searched first, so a package with the same store id wins over a gem pack. Without
// one, "qv_230_jewel_shop" gives lid "9" and isPackage false.
std::optional<Offer> OfferOf(std::string_view productId) {
    for (const ShopPackageData& package : CoreServices::Data()->ShopPackageDatas) {
        if (package.StoreCode == productId) return Offer{std::to_string(package.Pid), true};
    }
    for (const GemPack& pack : kGemPacks) {
        if (pack.storeId == productId) return Offer{std::string(pack.lid), false};
    }
    return std::nullopt;
}

// Reads the account signed in at the moment of the call, which is why an order saves the key
// instead of asking again later.
std::string StorageKey() {
    return "IAP_Unanswered_" + CoreServices::Data()->User.Mid;
}

Json::array_t Load(const std::string& storageKey) {
    const Json packets = Parsed(Preferences().GetString(storageKey));
    // Text that is missing, broken or not an array counts as an empty list.
    return packets.is_array() ? packets.get<Json::array_t>() : Json::array_t();
}

void Keep(const std::string& storageKey, const Json& packet) {
    Json::array_t packets = Load(storageKey);
    packets.push_back(packet);
    Preferences().SetString(storageKey, DumpJson(packets));
}

/// Where the refusals of one receipt are counted: the paying account's key and a digest of the packet, so
/// that no receipt is stored twice.
std::string RefusalsKey(const std::string& storageKey, const Json& packet) {
    // The digest covers the packet's dumped text, so any change in its content starts a new count.
    // The cast below keeps bytes above 127 from being sign-extended into the upper bits.
    std::uint64_t digest = 14'695'981'039'346'656'037ULL;  // FNV-1a
    for (const char c : DumpJson(packet))
        digest = (digest ^ static_cast<unsigned char>(c)) * 1'099'511'628'211ULL;
    return fmt::format("{}_Refused_{:016x}", storageKey, digest);
}

void Forget(const std::string& storageKey, const Json& packet) {
    Json::array_t packets = Load(storageKey);
    // Removes by equal content, so a packet stored twice goes in one step.
    std::erase(packets, packet);
    if (packets.empty()) return Preferences().Delete(storageKey);
    Preferences().SetString(storageKey, DumpJson(packets));
}

}  // namespace

void ReceiptOutbox::Buy(std::string_view storeId, std::string lid, bool isPackage, Action<bool> onComplete) {
    // The order is in place before Purchase, since the result may arrive during that call. A new
    // order of the same product replaces the earlier one, its callback included.
    _orders[std::string(storeId)] = {std::move(lid), isPackage, StorageKey(), std::move(onComplete)};
    CoreServices::Bill()->Purchase(storeId, {this, &ReceiptOutbox::Redeem});
}

void ReceiptOutbox::Redeem(const PurchaseEventArgs& purchase) {
    const auto entry = _orders.find(purchase.purchasedProduct.id);
    if (entry == _orders.end()) {
        return LogError("ReceiptOutbox / Nobody ordered {}", purchase.purchasedProduct.id);
    }
    const Order& order = entry->second;
    const Protocols::BuyJewel packet = MakePacket(purchase, order.lid, order.isPackage);
    // Stored before it is sent, so a crash or a lost reply leaves it for SendUnanswered.
    Keep(order.storageKey, packet.GetJObject());
    // After a switch of account the receipt waits for the one that paid.
    // A reply that is lost may follow a credit, so the player hears the balance that the server has.
    if (order.storageKey == StorageKey()) Send(packet, order.storageKey, order.onComplete, NetFailure::Paid);
}

void ReceiptOutbox::SendUnanswered() {
    const std::string storageKey = StorageKey();
    // Load returns a separate list, so Forget can rewrite the storage during the loop.
    for (const Json& stored : Load(storageKey)) {
        if (const auto packet = TryMap<Protocols::BuyJewel>(stored)) {
            Send(*packet, storageKey, {}, NetFailure::Quiet);
        } else {
            // An entry that no longer maps to a packet could never be sent, so it is dropped.
            Forget(storageKey, stored);
        }
    }
    CoreServices::Bill()->RedeemUnclaimed({this, &ReceiptOutbox::RedeemUnclaimed});
}

// Credited to whoever is signed in, as a purchase of the store screens would be. One sent twice, after a
// second login, is credited once: the server knows its receipts.
void ReceiptOutbox::RedeemUnclaimed(const PurchaseEventArgs& purchase) {
    // With nobody signed in, the purchase stays held by BillMgr, and the next SendUnanswered gets
    // it again.
    if (CoreServices::Data()->User.Mid.empty()) return;
    const std::optional<Offer> offer = OfferOf(purchase.purchasedProduct.id);
    if (!offer) return LogError("ReceiptOutbox / Nothing is sold as {}", purchase.purchasedProduct.id);
    // The lambda copies the purchase, because the reply arrives after the reference may have
    // ended.
    Send(
        MakePacket(purchase, offer->lid, offer->isPackage), StorageKey(),
        [purchase] { CoreServices::Bill()->Confirm(purchase); }, {}, NetFailure::Quiet);
}

void ReceiptOutbox::Send(const Protocols::BuyJewel& packet, const std::string& storageKey,
                         Action<bool> onComplete, NetFailure failure) {
    // Forget compares whole packets, so the lambda keeps the same JSON that was stored.
    Send(
        packet, storageKey, [storageKey, stored = packet.GetJObject()] { Forget(storageKey, stored); },
        std::move(onComplete), failure);
}

void ReceiptOutbox::Send(const Protocols::BuyJewel& packet, const std::string& storageKey,
                         std::function<void()> settle, Action<bool> onComplete, NetFailure failure) {
    const auto takeVerdict = [refusalsKey = RefusalsKey(storageKey, packet.GetJObject()),
                              settle = std::move(settle), onComplete = std::move(onComplete),
                              isOrdered = failure != NetFailure::Quiet](const NetMgr::Result& result) {
        // Success and kReceiptRefused settle the receipt and clear its count. An unreadable reply
        // changes nothing, and any other code adds one refusal.
        const int code = result.GetReturnCode();
        // A reply without a code may not be the game server's at all, and says nothing of the receipt.
        if (code == NetResult::kSuccess || code == kReceiptRefused) {
            Preferences().Delete(refusalsKey);
            settle();
        } else if (code != NetResult::kUnreadable) {
            // The count is in storage, so it adds up across runs. With 8 stored, this refusal
            // makes 9 and the receipt is kept; with 9 stored it makes 10, which is not below
            // kMostRefusals, and the receipt is given up.
            const int refusals = Preferences().GetInt(refusalsKey) + 1;
            if (refusals < kMostRefusals) {
                LogWarning("ReceiptOutbox / The server refused a receipt with code {}; it is kept", code);
                Preferences().SetInt(refusalsKey, refusals);
                if (isOrdered) ConnectionFailure::ShowKeptPurchase();
            } else {
                LogError(
                    "ReceiptOutbox / The server refused a receipt {} times, last with code {}; it is given "
                    "up",
                    refusals, code);
                Preferences().Delete(refusalsKey);
                settle();
            }
        }
        if (result.IsSuccess()) {
            CoreServices::Data()->IsPaidUser = true;
            CoreServices::Data()->SetPlayerChanges(result);
        }
        // False covers a receipt that was kept as well as one refused for good; the caller cannot
        // tell them apart.
        onComplete(result.IsSuccess());
    };
    NetMgr& net = *CoreServices::Net();
    (failure == NetFailure::Quiet ? net.SendQuietly(packet) : net.SendPaid(packet))
        ->Subscribe(this, takeVerdict);
}

}  // namespace glacet
