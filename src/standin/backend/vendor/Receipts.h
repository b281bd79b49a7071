/// The side of the app stores that records purchases and vouches for their receipts.
#pragma once

#include <optional>
#include <string>

#include "standin/backend/Backend.h"
#include "standin/backend/store/World.h"

namespace glacet::standin::backend {

struct Purchase {
    std::int64_t id = 0;
    std::string product;
    /// The member id of the account that got the goods; 0 until then.
    std::int64_t creditedTo = 0;
};

std::string IssueReceipt(World& world, AppStore store, std::string_view product);
/// The purchase that a buy request proves, in either store's form.
std::optional<Purchase> CheckReceipt(World& world, const Json& request);
void MarkCredited(World& world, const Purchase& purchase, std::int64_t mid);

}  // namespace glacet::standin::backend
