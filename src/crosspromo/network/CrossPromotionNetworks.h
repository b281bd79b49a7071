/// Builds and sends one exchange at a time for the rest of the SDK. A caller need not keep what it is given.
#pragma once

#include <memory>
#include <string>

#include "crosspromo/network/NetworkProtocols.h"

namespace glacet::Ombrix::CrossPromotion::inline Core {

// Stands between the rest of the SDK and the server: each method starts an exchange at once and
// returns it shared, and where there are callbacks the outcome comes through them. Callers hold
// this interface by reference, so another implementation can take the place of the real one.
class ICrossPromotionNetworks {
public:
    using Exchange = std::shared_ptr<INetworkProtocol>;

    virtual ~ICrossPromotionNetworks() = default;

    virtual Exchange SendSessionProtocol(std::string url, std::string key, std::string userId, int timeOut,
                                         SessionProtocol::SuccessCallback onSuccess,
                                         ErrorCallback onError) = 0;
    // Asks for one type, but the callback gets a table by type, which is empty when the reply
    // holds no promotion.
    virtual Exchange SendRequestProtocol(std::string url, std::string key, std::string userId, AdType adType,
                                         int timeOut, RequestProtocol::SuccessCallback onSuccess,
                                         ErrorCallback onError) = 0;
    // The file is written to storePath and storeName joined as they are, so storePath must end in
    // a slash. Success brings no path; the caller knows it already.
    virtual Exchange SendDownloadProtocol(std::string url, std::string storePath, std::string storeName,
                                          int timeOut, Action<> onSuccess, ErrorCallback onError) = 0;
    // Takes no callbacks, so a failure does not reach the caller. Mind that adId comes before
    // userId.
    virtual Exchange SendAnalyticsProtocol(std::string url, std::string logType, std::string key,
                                           std::string adId, std::string userId, int timeOut) = 0;
    /// The impression postback.
    virtual Exchange SendAnalyticsProtocol(std::string url, int timeOut) = 0;
};

// Holds no state, so one object can serve several callers and exchanges that overlap.
class CrossPromotionNetworks final : public ICrossPromotionNetworks {
public:
    Exchange SendSessionProtocol(std::string url, std::string key, std::string userId, int timeOut,
                                 SessionProtocol::SuccessCallback onSuccess, ErrorCallback onError) override;
    Exchange SendRequestProtocol(std::string url, std::string key, std::string userId, AdType adType,
                                 int timeOut, RequestProtocol::SuccessCallback onSuccess,
                                 ErrorCallback onError) override;
    Exchange SendDownloadProtocol(std::string url, std::string storePath, std::string storeName, int timeOut,
                                  Action<> onSuccess, ErrorCallback onError) override;
    Exchange SendAnalyticsProtocol(std::string url, std::string logType, std::string key, std::string adId,
                                   std::string userId, int timeOut) override;
    Exchange SendAnalyticsProtocol(std::string url, int timeOut) override;
};

}  // namespace glacet::Ombrix::CrossPromotion::inline Core
