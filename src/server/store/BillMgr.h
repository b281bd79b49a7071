/// Connects the game to the platform's purchase service. To sell something, use `ReceiptOutbox::Buy`, which
/// also sees the receipt to the game server.
#pragma once

#include <string>
#include <string_view>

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

    /// Whether this signature was the product's last; it is from now on.
    static bool IsExistSignature(std::string_view id, std::string_view signature);

    void OnInitialized(IStoreController& controller, IAppleExtensions& extensions) override;
    void OnInitializeFailed(InitializationFailureReason reason, const std::string& message) override;
    PurchaseProcessingResult ProcessPurchase(const PurchaseEventArgs& purchaseEvent) override;
    void OnPurchaseFailed(const Product&, PurchaseFailureReason) override {}

private:
    static void OnDeferred(const Product& product);

    IStoreController* _controller = nullptr;
    Action<> _onFinishInit;
    Action<const PurchaseEventArgs&> _onFinishPurchase;
};

}  // namespace glacet
