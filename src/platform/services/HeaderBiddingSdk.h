/// The header-bidding SDK. It serves through the mediation SDK's units, and its adapter there reads their
/// local extra parameters.
#pragma once

#include <string>

namespace glacet {

struct BiddingApplicationInfo {
    bool paid = false;
    std::string domain;
    std::string storeUrl;
};

class IHeaderBiddingSdk {
public:
    /// The names of the parameters that the adapter reads.
    static constexpr auto kTestModeKey = "bidding_test_mode";
    static constexpr auto kDebugModeKey = "bidding_debug_mode";
    static constexpr auto kVersionIdKey = "bidding_version_id";

    virtual ~IHeaderBiddingSdk() = default;

    virtual void SetApplicationInfo(BiddingApplicationInfo info) = 0;
};

}  // namespace glacet
