/// Sees paid receipts to the game server. The store forgets a purchase once it has handed it over, so each
/// receipt stays in storage, under the account that paid, until the server has answered it. A purchase that
/// no order of this run awaits stays open at the store instead, and is finished there once the server has
/// answered it. It outlives the screen that started the purchase: `Inject<ReceiptOutbox>()`.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "platform/reactive/Event.h"
#include "server/net/ISender.h"

namespace glacet {

struct PurchaseEventArgs;
namespace Protocols {
struct BuyJewel;
}

class ReceiptOutbox final : public Owner {
public:
    /// Buys the product `storeId` for the server's offer `lid`, and gives the player what the server grants.
    /// `onComplete` gets the server's verdict; a purchase that is abandoned or unanswered reports nothing.
    void Buy(std::string_view storeId, std::string lid, bool isPackage, Action<bool> onComplete = {});

    /// Sends again what the signed-in account paid for and never heard back about, and from now on credits
    /// it with each purchase that the store hands over unordered.
    void SendUnanswered();

private:
    struct Order {
        std::string lid;
        bool isPackage = false;
        /// Names the account that pays.
        std::string storageKey;
        Action<bool> onComplete;
    };

    void Redeem(const PurchaseEventArgs& purchase);
    void RedeemUnclaimed(const PurchaseEventArgs& purchase);
    /// A receipt sent again at login fails quietly, and waits for the next.
    void Send(const Protocols::BuyJewel& packet, const std::string& storageKey, Action<bool> onComplete,
              NetFailure failure);
    /// `settle` runs once the server has answered, whether it granted the purchase or refused it.
    void Send(const Protocols::BuyJewel& packet, std::function<void()> settle, Action<bool> onComplete,
              NetFailure failure);

    /// The last order of each product. A purchase that awaited approval may complete after others have begun.
    std::map<std::string, Order, std::less<>> _orders;
};

}  // namespace glacet
