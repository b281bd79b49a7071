#include "standin/backend/vendor/Receipts.h"

#include "standin/backend/http/Hash.h"

namespace glacet::standin::backend {
namespace {

constexpr std::int64_t kMillisecondsPerSecond = 1000;

std::string Signature(const Json& order) {
    return fmt::format("standin{:016x}", Hash("receipt", Dump(order)));
}

std::string DecodeBase64(std::string_view text) {
    constexpr std::string_view kDigits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    constexpr int kBitsPerDigit = 6;
    constexpr int kBitsPerByte = 8;

    std::string bytes;
    std::size_t bits = 0;
    int held = 0;
    for (const char letter : text.substr(0, text.find('='))) {
        const std::size_t digit = kDigits.find(letter);
        if (digit == std::string_view::npos) return {};
        bits = bits << kBitsPerDigit | digit;
        held += kBitsPerDigit;
        if (held < kBitsPerByte) continue;
        held -= kBitsPerByte;
        bytes.push_back(static_cast<char>(bits >> held));
    }
    return bytes;
}

/// The order in a buy request if its signature fits, and otherwise null.
Json SignedOrder(const Json& request) {
    if (const Json& order = Member(request, "signed_data"); order.is_object()) {
        return Text(request, "signature") == Signature(order) ? order : Json();
    }
    const Json payload = ParseObject(DecodeBase64(Text(request, "receipt")));
    const Json& order = Member(payload, "order");
    const bool fits = Text(payload, "signature") == Signature(order) &&
                      Text(request, "iap_item") == Text(order, "productId");
    return fits ? order : Json();
}

}  // namespace

std::string IssueReceipt(World& world, AppStore store, std::string_view product) {
    const auto id =
        world.database.Number("INSERT INTO purchase (product) VALUES (?) RETURNING id", {product});
    const Json order = {{"orderId", std::to_string(id.value_or(0))},
                        {"productId", product},
                        {"purchaseTime", world.now * kMillisecondsPerSecond},
                        {"purchaseState", 0}};
    const bool android = store == AppStore::Android;
    const Json payload = {android ? Json{"json", Dump(order)} : Json{"order", order},
                          {"signature", Signature(order)}};
    return Dump({{"Store", android ? "AndroidStandIn" : "AppleStandIn"},
                 {"TransactionId", Text(order, "orderId")},
                 {"Payload", Dump(payload)}});
}

std::optional<Purchase> CheckReceipt(World& world, const Json& request) {
    const Json order = SignedOrder(request);
    Purchase purchase{Integer(order, "orderId"), Text(order, "productId")};
    const auto creditedTo = world.database.Number(
        "SELECT credited_to FROM purchase WHERE id = ? AND product = ?", {purchase.id, purchase.product});
    if (!creditedTo) return std::nullopt;
    purchase.creditedTo = *creditedTo;
    return purchase;
}

void MarkCredited(World& world, const Purchase& purchase, std::int64_t mid) {
    world.database.Run("UPDATE purchase SET credited_to = ? WHERE id = ?", {mid, purchase.id});
}

}  // namespace glacet::standin::backend
