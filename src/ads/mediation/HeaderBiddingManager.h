/// Sets up the header-bidding SDK, which bids through the mediation SDK's units. The catalogue makes a new
/// one with each reply.
#pragma once

#include <map>
#include <string>

#include "ads/AdType.h"

namespace glacet {

namespace OmbrixAds::Data {
struct Info;
}

class IHeaderBiddingManager {
public:
    virtual ~IHeaderBiddingManager() = default;

    virtual void Initialize() = 0;
    virtual void RegisterAdUnit(Ombrix::Ads::AdType adType, const OmbrixAds::Data::Info& info) = 0;
    /// Both leave medium rectangles alone.
    virtual void EnableTestMode() = 0;
    virtual void EnableTestProfile() = 0;
};

class HeaderBiddingManager final : public IHeaderBiddingManager {
public:
    /// Tells the SDK of the app, from the settings under `header_bidding`.
    void Initialize() override;
    void RegisterAdUnit(Ombrix::Ads::AdType adType, const OmbrixAds::Data::Info& info) override;
    void EnableTestMode() override;
    void EnableTestProfile() override;

private:
    /// Empty for a format that was never registered.
    [[nodiscard]] std::string GetAdUnit(Ombrix::Ads::AdType adType) const;

    std::map<Ombrix::Ads::AdType, std::string> _adUnitTable;
};

}  // namespace glacet
