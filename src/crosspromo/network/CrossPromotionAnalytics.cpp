/*
 * Sends each event as one request, reading address, key and time limit from the data controller at
 * that moment; a postback goes to the address it was given, with no parameters.
 */
#include "crosspromo/network/CrossPromotionAnalytics.h"

namespace glacet::Ombrix::CrossPromotion::inline Analytics {

void CrossPromotionAnalytics::LogAdImpressionPostback(const std::string& url) {
    _networks.SendAnalyticsProtocol(url, _dataController.NetworkTimeOut());
}

void CrossPromotionAnalytics::SendRecord(std::string name, int adId) {
    _networks.SendAnalyticsProtocol(_dataController.GetUrl(), std::move(name), _dataController.GetAdKey(),
                                    std::to_string(adId), _userInformation.UserId(),
                                    _dataController.NetworkTimeOut());
}

}  // namespace glacet::Ombrix::CrossPromotion::inline Analytics
