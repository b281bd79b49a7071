/// Connects the game to the platform's purchase service. To sell something, use `ReceiptOutbox::Buy`, which
/// also sees the receipt to the game server.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "framework/app/MonoSingleton.h"
#include "platform/services/PurchaseService.h"

namespace glacet {

class BillMgr final : public MonoSingleton<BillMgr>, public IStoreListener {
public:
    /// A failure is logged, and leaves nothing to buy for the rest of the run.
    void Init(Action<> onFinishInit = {});

    /// `callback` gets the completed purchase, and hears nothing of a failed one. It replaces that of any
    /// earlier call.
    void Purchase(std::string_view storeId, Action<const PurchaseEventArgs&> callback);

    /// `redeem` gets, now and whenever one arrives, each purchase that the store hands over with no
    /// `Purchase` of this run waiting for it: one approved while the game was closed, or one whose credit
    /// was never confirmed. Each stays open at the store until `Confirm`, and comes back at the next start.
    void RedeemUnclaimed(Action<const PurchaseEventArgs&> redeem);
    /// Finishes an unclaimed purchase at the store.
    void Confirm(const PurchaseEventArgs& purchase);

    /// Whether this signature was the product's last; it is from now on.
    static bool IsExistSignature(std::string_view id, std::string_view signature);

    void OnInitialized(IStoreController& controller, IAppleExtensions& extensions) override;
    void OnInitializeFailed(InitializationFailureReason reason, const std::string& message) override;
    PurchaseProcessingResult ProcessPurchase(const PurchaseEventArgs& purchaseEvent) override;
    void OnPurchaseFailed(const Product& product, PurchaseFailureReason) override;

private:
    static void OnDeferred(const Product& product);
    /// Whether a purchase of this run was waiting for it; it is not any more.
    bool Claim(const Product& product);

    IStoreController* _controller = nullptr;
    Action<> _onFinishInit;
    Action<const PurchaseEventArgs&> _onFinishPurchase;
    /// The purchases of each product begun in this run and not yet ended.
    std::map<std::string, int, std::less<>> _begun;
    std::vector<PurchaseEventArgs> _unclaimed;
    Action<const PurchaseEventArgs&> _redeemUnclaimed;
};

}  // namespace glacet
