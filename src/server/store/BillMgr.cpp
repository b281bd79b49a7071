#include "server/store/BillMgr.h"

#include "framework/app/AnalyticsEvents.h"
#include "framework/app/GameEventManager.h"
#include "platform/inject/Container.h"
#include "platform/storage/KeyValueStore.h"

namespace glacet {

void BillMgr::Init(Action<> onFinishInit) {
    _onFinishInit = std::move(onFinishInit);
    LogInfo("BillMgr / Init()");
    std::vector<ProductDefinition> products;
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
    _controller->InitiatePurchase(*product);
}

PurchaseProcessingResult BillMgr::ProcessPurchase(const PurchaseEventArgs& purchaseEvent) {
    LogInfo("BillMgr / ProcessPurchase() / Product: {}", purchaseEvent.purchasedProduct.id);
    _onFinishPurchase(purchaseEvent);
    return PurchaseProcessingResult::Complete;
}

void BillMgr::OnDeferred(const Product& product) {
    LogInfo("Purchase deferred: {}", product.id);
}

bool BillMgr::IsExistSignature(std::string_view id, std::string_view signature) {
    const std::string key = fmt::format("IAP_Signature_{}", id);
    if (Preferences().GetString(key) == signature) return true;
    Preferences().SetString(key, signature);
    return false;
}

}  // namespace glacet
