/// Tells the server what became of a promotion. Nothing is queued, retried or reported back.
#pragma once

#include <string>

#include "crosspromo/core/CrossPromotionDataController.h"
#include "crosspromo/network/CrossPromotionNetworks.h"
#include "framework/sdk/identity/IUserInformation.h"

namespace glacet::Ombrix::CrossPromotion::inline Analytics {

// Each call reports one event and returns nothing, so a caller cannot learn from it whether the
// report arrived.
class ICrossPromotionAnalytics {
public:
    virtual ~ICrossPromotionAnalytics() = default;

    virtual void LogAdLoaded(int adId) = 0;
    virtual void LogAdImpression(int adId) = 0;
    // Takes a whole address rather than an id and sends no user, key or device fields with it. It
    // does not stand in for LogAdImpression, which sends a record of its own.
    virtual void LogAdImpressionPostback(const std::string& url) = 0;
    virtual void LogAdSkip(int adId) = 0;
    virtual void LogAdFinish(int adId) = 0;
    virtual void LogAdClick(int adId) = 0;
};

class CrossPromotionAnalytics final : public ICrossPromotionAnalytics {
public:
    CrossPromotionAnalytics(ICrossPromotionNetworks& networks,
                            const ICrossPromotionDataController& dataController,
                            const IUserInformation& userInformation)
        : _networks(networks), _dataController(dataController), _userInformation(userInformation) {}

    // The word ends up as the last part of the request path, so this one goes to the server's
    // address plus /loaded; changing a word changes the address.
    void LogAdLoaded(int adId) override { SendRecord("loaded", adId); }
    void LogAdImpression(int adId) override { SendRecord("impression", adId); }
    void LogAdImpressionPostback(const std::string& url) override;
    void LogAdSkip(int adId) override { SendRecord("skip", adId); }
    void LogAdFinish(int adId) override { SendRecord("finish", adId); }
    void LogAdClick(int adId) override { SendRecord("click", adId); }

private:
    void SendRecord(std::string name, int adId);

    // Held by reference and read at each event, so all three must outlive this object.
    ICrossPromotionNetworks& _networks;
    const ICrossPromotionDataController& _dataController;
    const IUserInformation& _userInformation;
};

}  // namespace glacet::Ombrix::CrossPromotion::inline Analytics
