/// Stand in for the header-bidding and the attribution SDK. A player sees nothing of either, so they only
/// keep what they were told.
#pragma once

#include <optional>

#include "platform/services/AttributionSdk.h"
#include "platform/services/HeaderBiddingSdk.h"

namespace glacet::standin {

class HeaderBiddingStandIn final : public IHeaderBiddingSdk {
public:
    void SetApplicationInfo(BiddingApplicationInfo info) override { applicationInfo = std::move(info); }

    std::optional<BiddingApplicationInfo> applicationInfo;
};

class AttributionStandIn final : public IAttributionSdk {
public:
    void Start(const AttributionConfig& config) override { startedWith = config; }

    std::optional<AttributionConfig> startedWith;
};

}  // namespace glacet::standin
