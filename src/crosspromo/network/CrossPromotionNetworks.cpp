/*
 * Each method packs its arguments into one protocol object, starts it and returns it shared. The
 * protocol's own handlers keep it alive until the reply, so the returned pointer can be dropped
 * without ending the exchange. Nothing is kept here between calls.
 */
#include "crosspromo/network/CrossPromotionNetworks.h"

namespace glacet::Ombrix::CrossPromotion::inline Core {
namespace {

using Exchange = ICrossPromotionNetworks::Exchange;

// Takes lvalues and moves out of them, so the callers' parameters are spent after the call;
// constants bind as const and are copied. The arguments must come in the order of the protocol's
// constructor.
template <class Protocol, class... Args>
Exchange Send(Args&... args) {
    Exchange protocol = std::make_shared<Protocol>(std::move(args)...);
    // The protocol must be owned by a shared_ptr by now, because its Send calls shared_from_this,
    // which throws otherwise.
    protocol->Send();
    return protocol;
}

}  // namespace

Exchange CrossPromotionNetworks::SendSessionProtocol(std::string url, std::string key, std::string userId,
                                                     int timeOut, SessionProtocol::SuccessCallback onSuccess,
                                                     ErrorCallback onError) {
    SessionProtocol::RequestData data(std::move(key), std::move(userId));
    return Send<SessionProtocol>(url, timeOut, data, onSuccess, onError);
}

Exchange CrossPromotionNetworks::SendRequestProtocol(std::string url, std::string key, std::string userId,
                                                     AdType adType, int timeOut,
                                                     RequestProtocol::SuccessCallback onSuccess,
                                                     ErrorCallback onError) {
    RequestProtocol::RequestData data(std::move(key), std::move(userId), {adType});
    return Send<RequestProtocol>(url, timeOut, data, onSuccess, onError);
}

Exchange CrossPromotionNetworks::SendDownloadProtocol(std::string url, std::string storePath,
                                                      std::string storeName, int timeOut, Action<> onSuccess,
                                                      ErrorCallback onError) {
    return Send<DownloadProtocol>(url, storePath, storeName, timeOut, onSuccess, onError);
}

Exchange CrossPromotionNetworks::SendAnalyticsProtocol(std::string url, std::string logType, std::string key,
                                                       std::string adId, std::string userId, int timeOut) {
    // All three are strings, so a swapped order would still compile: here it is key, ad id, user
    // id.
    AnalyticsProtocol::RequestData data(std::move(key), std::move(adId), std::move(userId));
    return Send<AnalyticsProtocol>(url, logType, timeOut, data);
}

Exchange CrossPromotionNetworks::SendAnalyticsProtocol(std::string url, int timeOut) {
    // With nullopt the request carries no fields at all, not even those of the device.
    return Send<AnalyticsProtocol>(url, "", timeOut, std::nullopt);
}

}  // namespace glacet::Ombrix::CrossPromotion::inline Core
