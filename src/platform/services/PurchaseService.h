/// The platform's in-app purchase service. It answers its one listener on the main thread.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/reactive/Event.h"

namespace glacet {

enum class ProductType { Consumable, NonConsumable, Subscription };

struct ProductDefinition {
    std::string id;
    ProductType type = ProductType::Consumable;
};

struct Product {
    std::string id;
    std::string storeSpecificId;
    std::string localizedTitle;
    double localizedPrice = 0;
    std::string isoCurrencyCode;
};

struct PurchaseEventArgs {
    Product purchasedProduct;
    /// JSON text with "Store", "TransactionID" and "Payload". It must never reach a log.
    std::string receipt;
};

enum class InitializationFailureReason { PurchasingUnavailable, NoProductsAvailable, AppNotKnown, Unknown };
enum class PurchaseFailureReason { UserCancelled, PaymentDeclined, ExistingPurchasePending };
enum class PurchaseProcessingResult { Complete, Pending };

class IStoreController {
public:
    virtual ~IStoreController() = default;

    /// Null for a product that was not registered, or that the store does not sell.
    [[nodiscard]] virtual const Product* ProductWithId(std::string_view id) const = 0;
    virtual void InitiatePurchase(const Product& product) = 0;
    /// Finishes a purchase that `ProcessPurchase` left pending. Until then, the store hands it over again
    /// each time it is initialised.
    virtual void ConfirmPendingPurchase(const PurchaseEventArgs& purchase) = 0;
};

class IAppleExtensions {
public:
    virtual ~IAppleExtensions() = default;

    /// Told of a purchase that waits for a parent's approval.
    virtual void RegisterPurchaseDeferredListener(Action<const Product&> listener) = 0;
};

class IStoreListener {
public:
    virtual ~IStoreListener() = default;

    virtual void OnInitialized(IStoreController& controller, IAppleExtensions& extensions) = 0;
    virtual void OnInitializeFailed(InitializationFailureReason reason, const std::string& message) = 0;
    virtual PurchaseProcessingResult ProcessPurchase(const PurchaseEventArgs& purchaseEvent) = 0;
    virtual void OnPurchaseFailed(const Product& product, PurchaseFailureReason reason) = 0;
};

class IPurchaseService {
public:
    virtual ~IPurchaseService() = default;

    /// `listener` is called while `lifetime` lasts.
    virtual void Initialize(Lifetime lifetime, IStoreListener& listener,
                            std::vector<ProductDefinition> products) = 0;
};

}  // namespace glacet
