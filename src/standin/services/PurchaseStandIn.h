/// Stands in for the platform's store: a sheet to confirm, and a receipt that the backend accepts once. No
/// money moves. `standin.purchase.fail` is unavailable, no_products or unknown_app to fail the
/// initialisation, payment to decline every purchase, or defer to have each wait for approval.
/// A purchase that is paid for and not yet finished is handed over again at the next start, as one that was
/// approved while the game was closed; `standin.purchase.owed` names a product to have such a purchase there.
#pragma once

#include "platform/services/PurchaseService.h"

namespace glacet::standin {

class PurchaseStandIn final : public IPurchaseService,
                              public IStoreController,
                              public IAppleExtensions,
                              public Owner {
public:
    void Initialize(Lifetime lifetime, IStoreListener& listener,
                    std::vector<ProductDefinition> products) override;

    [[nodiscard]] const Product* ProductWithId(std::string_view id) const override;
    void InitiatePurchase(const Product& product) override;
    void ConfirmPendingPurchase(const PurchaseEventArgs& purchase) override;

    void RegisterPurchaseDeferredListener(Action<const Product&> listener) override {
        _onDeferred = std::move(listener);
    }

private:
    void FinishInitializing();
    void Pay(const Product& product);
    void Deliver(const PurchaseEventArgs& purchase) const;
    void DeliverUnfinished() const;
    [[nodiscard]] PurchaseEventArgs NewPurchase(const Product& product) const;

    Lifetime _listenerLifetime;
    IStoreListener* _listener = nullptr;
    std::vector<Product> _products;
    Action<const Product&> _onDeferred;
};

}  // namespace glacet::standin
