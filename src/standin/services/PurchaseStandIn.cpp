#include "standin/services/PurchaseStandIn.h"

#include <algorithm>
#include <array>

#include "platform/anim/Routine.h"
#include "platform/device/Device.h"
#include "platform/inject/Container.h"
#include "platform/storage/Json.h"
#include "platform/storage/KeyValueStore.h"
#include "standin/backend/Backend.h"
#include "standin/services/Dialog.h"
#include "standin/services/Failing.h"

namespace glacet::standin {
namespace {

struct Listing {
    std::string_view id;
    const char* title;
    double dollars;
};

constexpr std::array<Listing, 6> kListings{{
    {"glacet_gems_6", "A pinch of gems", 1.99},
    {"glacet_gems_7", "A handful of gems", 4.99},
    {"glacet_gems_3", "A pile of gems", 9.99},
    {"qv_230_jewel_shop", "A bag of gems", 19.99},
    {"qv_500_jewel_shop", "A chest of gems", 39.99},
    {"qv_130_jewel_shop_package", "Gem and item package", 9.99},
}};

constexpr std::array<std::pair<std::string_view, InitializationFailureReason>, 3> kInitializationFailures{{
    {"unavailable", InitializationFailureReason::PurchasingUnavailable},
    {"no_products", InitializationFailureReason::NoProductsAvailable},
    {"unknown_app", InitializationFailureReason::AppNotKnown},
}};

constexpr double kApprovalSeconds = 10;

/// The purchases that were paid for and are not finished, with their receipts, outlive the run as the
/// platform's store would keep them.
constexpr std::string_view kUnfinishedKey = "standin_purchase_unfinished";

Json::array_t Unfinished() {
    const Json stored = ParseJson(Preferences().GetString(kUnfinishedKey)).value_or(Json());
    return stored.is_array() ? stored.get<Json::array_t>() : Json::array_t();
}

void KeepUnfinished(Json::array_t purchases) {
    if (purchases.empty()) return Preferences().Delete(kUnfinishedKey);
    Preferences().SetString(kUnfinishedKey, DumpJson(purchases));
}

void AddUnfinished(const PurchaseEventArgs& purchase) {
    Json::array_t purchases = Unfinished();
    purchases.push_back({{"product", purchase.purchasedProduct.id}, {"receipt", purchase.receipt}});
    KeepUnfinished(std::move(purchases));
}

bool IsUnfinished(const std::string& receipt) {
    return std::ranges::any_of(Unfinished(),
                               [&](const Json& kept) { return JsonString(kept, "receipt") == receipt; });
}

void Finish(const std::string& receipt) {
    Json::array_t purchases = Unfinished();
    std::erase_if(purchases, [&](const Json& kept) { return JsonString(kept, "receipt") == receipt; });
    KeepUnfinished(std::move(purchases));
}

}  // namespace

void PurchaseStandIn::Initialize(Lifetime lifetime, IStoreListener& listener,
                                 std::vector<ProductDefinition> products) {
    _listenerLifetime = std::move(lifetime);
    _listener = &listener;
    _products.clear();
    for (const ProductDefinition& product : products) {
        const auto* listing = std::ranges::find(kListings, product.id, &Listing::id);
        if (listing != kListings.end())
            _products.push_back({product.id, product.id, listing->title, listing->dollars, "USD"});
    }
    After(_listenerLifetime, NextFrame(), [this] { FinishInitializing(); });
}

void PurchaseStandIn::FinishInitializing() {
    for (const auto& [step, reason] : kInitializationFailures) {
        if (Fails("purchase", step)) return _listener->OnInitializeFailed(reason, kToldToFail);
    }
    _listener->OnInitialized(*this, *this);
    const std::string owed = Settings::Current().String("standin.purchase.owed");
    if (const Product* product = ProductWithId(owed)) AddUnfinished(NewPurchase(*product));
    DeliverUnfinished();
}

void PurchaseStandIn::DeliverUnfinished() const {
    for (const Json& kept : Unfinished()) {
        if (const Product* product = ProductWithId(JsonString(kept, "product")))
            Deliver({*product, JsonString(kept, "receipt")});
    }
}

const Product* PurchaseStandIn::ProductWithId(std::string_view id) const {
    const auto found = std::ranges::find(_products, id, &Product::id);
    return found == _products.end() ? nullptr : &*found;
}

void PurchaseStandIn::InitiatePurchase(const Product& product) {
    const auto pay = [this, product] { Pay(product); };
    const auto cancel = [this, product] {
        _listener->OnPurchaseFailed(product, PurchaseFailureReason::UserCancelled);
    };
    ShowDialog(
        {.service = "App store",
         .title = product.localizedTitle,
         .message = fmt::format("Buy this in Glacet for ${:.2f}?\nThe store is pretend: no money moves.",
                                product.localizedPrice),
         .choices = {{"Buy_Button", "Buy", {_listenerLifetime, pay}},
                     {"Close_Button", "Cancel", {_listenerLifetime, cancel}}}});
}

void PurchaseStandIn::ConfirmPendingPurchase(const PurchaseEventArgs& purchase) {
    Finish(purchase.receipt);
}

void PurchaseStandIn::Pay(const Product& product) {
    if (Fails("purchase", "payment"))
        return _listener->OnPurchaseFailed(product, PurchaseFailureReason::PaymentDeclined);
    const PurchaseEventArgs purchase = NewPurchase(product);
    AddUnfinished(purchase);
    if (!Fails("purchase", "defer")) return Deliver(purchase);
    _onDeferred(product);
    After(_listenerLifetime, RealSeconds(kApprovalSeconds), [this, purchase] { Deliver(purchase); });
}

PurchaseEventArgs PurchaseStandIn::NewPurchase(const Product& product) const {
    const AppStore store =
        Device::Platform() == TargetPlatform::Android ? AppStore::Android : AppStore::Apple;
    return {product, Inject<Backend>().MakeReceipt(store, product.id)};
}

// Once handed over, a purchase that the app has completed is forgotten.
void PurchaseStandIn::Deliver(const PurchaseEventArgs& purchase) const {
    if (!IsUnfinished(purchase.receipt)) return;
    if (_listener->ProcessPurchase(purchase) == PurchaseProcessingResult::Complete) Finish(purchase.receipt);
}

}  // namespace glacet::standin
