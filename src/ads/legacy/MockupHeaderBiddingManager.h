/// For a build without the header-bidding SDK.
#pragma once

#include "ads/mediation/HeaderBiddingManager.h"

namespace glacet {

class MockupHeaderBiddingManager final : public IHeaderBiddingManager {
public:
    void Initialize() override {}
    void RegisterAdUnit(Ombrix::Ads::AdType, const OmbrixAds::Data::Info&) override {}
    void EnableTestMode() override {}
    void EnableTestProfile() override {}
};

}  // namespace glacet
