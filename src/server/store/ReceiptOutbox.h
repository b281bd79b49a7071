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

    /// What settles a receipt, besides its credit: the server's word that the receipt itself is no good,
    /// because it cannot be verified or has been credited already. Any other refusal, such as a server
    /// in maintenance or a busy database, says nothing of the receipt, which is kept and sent again at the
    /// next login.
    static constexpr int kReceiptRefused = 1301;
    /// A receipt refused this many times by codes that do not settle it is given up with an
    /// error in the log, so that one which the server never takes does not cost a request at every start.
    static constexpr int kMostRefusals = 10;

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
    /// A receipt sent again at login fails quietly, and waits for the next. One that the player has just
    /// paid for is sent as paid, and the player hears when it is kept.
    void Send(const Protocols::BuyJewel& packet, const std::string& storageKey, Action<bool> onComplete,
              NetFailure failure);
    /// `settle` runs once the server has credited the receipt or refused it for good. Refusals are counted
    /// under `storageKey`, the paying account's.
    void Send(const Protocols::BuyJewel& packet, const std::string& storageKey, std::function<void()> settle,
              Action<bool> onComplete, NetFailure failure);

    /// The last order of each product. A purchase that awaited approval may complete after others have begun.
    std::map<std::string, Order, std::less<>> _orders;
};

}  // namespace glacet
