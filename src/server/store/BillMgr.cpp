/*
 * Runs purchases through the platform's purchase service and sorts what comes back into ordered
 * and unclaimed. Init registers the products, and OnInitialized delivers the controller without
 * which Purchase only logs an error. Purchase counts an order in _begun, and ProcessPurchase or
 * OnPurchaseFailed takes it off again through Claim. A purchase that no order accounts for is held
 * in _unclaimed, passed to the redeem callback, and left pending at the store until Confirm.
 */
#include "server/store/BillMgr.h"

#include <algorithm>

#include "framework/app/AnalyticsEvents.h"
#include "framework/app/GameEventManager.h"
#include "platform/inject/Container.h"
#include "platform/storage/KeyValueStore.h"

namespace glacet {

void BillMgr::Init(Action<> onFinishInit) {
    _onFinishInit = std::move(onFinishInit);
    LogInfo("BillMgr / Init()");
    std::vector<ProductDefinition> products;
    // All four storeIds of kGemPacks are in this list; a pack added there has to be added here too
    // to be registered.
    for (const char* id : {"qv_130_jewel_shop_package", "qv_230_jewel_shop", "qv_500_jewel_shop",
                           "glacet_gems_7", "glacet_gems_3", "glacet_gems_6"}) {
        products.push_back({id, ProductType::Consumable});
    }
    Inject<IPurchaseService>().Initialize(this, *this, std::move(products));
}

void BillMgr::OnInitialized(IStoreController& controller, IAppleExtensions& extensions) {
    _controller = &controller;
    extensions.RegisterPurchaseDeferredListener({this, OnDeferred});
    _onFinishInit();
}

// _controller stays null and _onFinishInit is not called, so whoever waits for the store hears
// nothing.
void BillMgr::OnInitializeFailed(InitializationFailureReason reason, const std::string& message) {
    LogInfo("BillMgr / OnInitializeFailed()\nMessage: {}", message);
    switch (reason) {
        case InitializationFailureReason::PurchasingUnavailable: return LogError("Billing disabled!");
        case InitializationFailureReason::NoProductsAvailable:
            return LogError("No products available for purchase!");
        case InitializationFailureReason::AppNotKnown:
            return LogError("Is your App correctly uploaded on the relevant publisher console?");
        case InitializationFailureReason::Unknown: return;
    }
}

void BillMgr::Purchase(std::string_view storeId, Action<const PurchaseEventArgs&> callback) {
    if (!_controller) return LogError("BillMgr / Purchase() / The store is not initialized");
    const Product* product = _controller->ProductWithId(storeId);
    if (!product) return LogError("BillMgr / Purchase() / Unknown product: {}", storeId);

    Inject<IGameEventManager>().Fire(PurchaseInitiatedEvent{*product});
    _onFinishPurchase = std::move(callback);
    // Callback and count are set before the store is asked, so an answer that comes at once
    // already finds its order.
    ++_begun[product->id];
    _controller->InitiatePurchase(*product);
}

void BillMgr::RedeemUnclaimed(Action<const PurchaseEventArgs&> redeem) {
    _redeemUnclaimed = std::move(redeem);
    // Goes through a copy, because a callback that calls Confirm erases from _unclaimed and would
    // invalidate the iteration.
    for (const PurchaseEventArgs& purchase : std::vector(_unclaimed)) _redeemUnclaimed(purchase);
}

void BillMgr::Confirm(const PurchaseEventArgs& purchase) {
    const auto held = std::ranges::find(_unclaimed, purchase.receipt, &PurchaseEventArgs::receipt);
    // A purchase that is not held, or was confirmed before, is ignored, so the store is told once.
    if (held == _unclaimed.end()) return;
    _unclaimed.erase(held);
    if (_controller) _controller->ConfirmPendingPurchase(purchase);
}

bool BillMgr::Claim(const Product& product) {
    const auto begun = _begun.find(product.id);
    if (begun == _begun.end()) return false;
    // Entries are erased at zero, so a stored count is at least 1. With two orders of one product
    // begun, the first result leaves 1, the second erases the entry, and a third finds none and is
    // unclaimed.
    if (--begun->second == 0) _begun.erase(begun);
    return true;
}

PurchaseProcessingResult BillMgr::ProcessPurchase(const PurchaseEventArgs& purchaseEvent) {
    LogInfo("BillMgr / ProcessPurchase() / Product: {}", purchaseEvent.purchasedProduct.id);
    if (Claim(purchaseEvent.purchasedProduct)) {
        _onFinishPurchase(purchaseEvent);
        return PurchaseProcessingResult::Complete;
    }
    // Nobody in this run ordered it, so nobody has kept its receipt: the store keeps it until it is credited.
    if (std::ranges::find(_unclaimed, purchaseEvent.receipt, &PurchaseEventArgs::receipt) ==
        _unclaimed.end()) {
        // Held before the callback runs, so that a Confirm from within it finds the purchase. A
        // receipt handed over again while held is not redeemed twice.
        _unclaimed.push_back(purchaseEvent);
        _redeemUnclaimed(purchaseEvent);
    }
    return PurchaseProcessingResult::Pending;
}

void BillMgr::OnPurchaseFailed(const Product& product, PurchaseFailureReason) {
    // Uses up the order, or a later unordered purchase of this product would pass for it.
    Claim(product);
}

void BillMgr::OnDeferred(const Product& product) {
    LogInfo("Purchase deferred: {}", product.id);
}

bool BillMgr::IsExistSignature(std::string_view id, std::string_view signature) {
    const std::string key = fmt::format("IAP_Signature_{}", id);
    // Only the latest signature of each product is stored: after A, a second A gives true, B gives
    // false, and A once more gives false again.
    if (Preferences().GetString(key) == signature) return true;
    Preferences().SetString(key, signature);
    return false;
}

}  // namespace glacet
