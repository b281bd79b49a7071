#include "server/store/ReceiptOutbox.h"

#include "framework/app/CoreServices.h"
#include "platform/core/Base64.h"
#include "platform/device/Device.h"
#include "platform/storage/Json.h"
#include "platform/storage/KeyValueStore.h"
#include "server/net/NetMgr.h"
#include "server/player/DataMgr.h"
#include "server/protocol/BuyJewel.h"
#include "server/store/BillMgr.h"

namespace glacet {
namespace {

Json Parsed(std::string_view text) {
    return ParseJson(text).value_or(Json());
}

Protocols::BuyJewel MakePacket(const PurchaseEventArgs& purchase, const std::string& lid, bool isPackage) {
    Protocols::BuyJewel packet;
    (isPackage ? packet.pid : packet.lid) = lid;
    const std::string payload = JsonString(Parsed(purchase.receipt), "Payload");
    if (Device::Platform() == TargetPlatform::Android) {
        const Json proof = Parsed(payload);
        packet.signed_data = Parsed(JsonString(proof, "json"));
        packet.signature = JsonString(proof, "signature");
    } else {
        const bool isJson = payload.find('{') != std::string::npos && payload.find('}') != std::string::npos;
        packet.receipt = isJson ? EncodeBase64(payload) : payload;
        packet.iap_item = purchase.purchasedProduct.id;
    }
    return packet;
}

std::string StorageKey() {
    return "IAP_Unanswered_" + CoreServices::Data()->User.Mid;
}

Json::array_t Load(const std::string& storageKey) {
    const Json packets = Parsed(Preferences().GetString(storageKey));
    return packets.is_array() ? packets.get<Json::array_t>() : Json::array_t();
}

void Keep(const std::string& storageKey, const Json& packet) {
    Json::array_t packets = Load(storageKey);
    packets.push_back(packet);
    Preferences().SetString(storageKey, DumpJson(packets));
}

void Forget(const std::string& storageKey, const Json& packet) {
    Json::array_t packets = Load(storageKey);
    std::erase(packets, packet);
    if (packets.empty()) return Preferences().Delete(storageKey);
    Preferences().SetString(storageKey, DumpJson(packets));
}

}  // namespace

void ReceiptOutbox::Buy(std::string_view storeId, std::string lid, bool isPackage, Action<bool> onComplete) {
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
    Keep(order.storageKey, packet.GetJObject());
    // After a switch of account the receipt waits for the one that paid.
    if (order.storageKey == StorageKey()) Send(packet, order.storageKey, order.onComplete, NetFailure::Told);
}

void ReceiptOutbox::SendUnanswered() {
    const std::string storageKey = StorageKey();
    for (const Json& stored : Load(storageKey)) {
        if (const auto packet = TryMap<Protocols::BuyJewel>(stored)) {
            Send(*packet, storageKey, {}, NetFailure::Quiet);
        } else {
            Forget(storageKey, stored);
        }
    }
}

void ReceiptOutbox::Send(const Protocols::BuyJewel& packet, const std::string& storageKey,
                         Action<bool> onComplete, NetFailure failure) {
    const auto takeVerdict = [storageKey, stored = packet.GetJObject(),
                              onComplete = std::move(onComplete)](const NetMgr::Result& result) {
        // A reply without a code may not be the game server's at all.
        if (result.GetReturnCode() != NetResult::kUnreadable) Forget(storageKey, stored);
        if (result.IsSuccess()) {
            CoreServices::Data()->IsPaidUser = true;
            CoreServices::Data()->SetPlayerChanges(result);
        }
        onComplete(result.IsSuccess());
    };
    NetMgr& net = *CoreServices::Net();
    (failure == NetFailure::Quiet ? net.SendQuietly(packet) : net.Send(packet))->Subscribe(this, takeVerdict);
}

}  // namespace glacet
