/// The ways in which a promotion's media gets onto the device. A downloader may be dropped as soon as it has
/// been called: what it began goes on without it.
#pragma once

#include <memory>
#include <string>

#include "crosspromo/core/CrossPromotionDataController.h"
#include "crosspromo/network/CrossPromotionNetworks.h"

namespace glacet::Ombrix::CrossPromotion::inline Downloader {

class ICrossPromotionDownloader {
public:
    /// Called with the promotion and the path of its media.
    using SuccessCallback = Action<const AdInfo&, const std::string&>;

    virtual ~ICrossPromotionDownloader() = default;

    virtual void Download(const AdInfo& adInfo, const std::string& storePath, const std::string& storeName,
                          SuccessCallback successCallback, ErrorCallback errorCallback) = 0;
};

/// Downloads into the cache, unless the file is there already.
class CrossPromotionFileDownloader : public ICrossPromotionDownloader {
public:
    void Download(const AdInfo& adInfo, const std::string& storePath, const std::string& storeName,
                  SuccessCallback successCallback, ErrorCallback errorCallback) final;

protected:
    /// All that the media differ in. An empty line is not logged.
    struct Wording {
        std::string_view tag;
        std::string_view startedLine;
        std::string_view storedLine;
        std::string_view missingLine;
        std::string_view missingMessage;
    };

    CrossPromotionFileDownloader(ICrossPromotionNetworks& networks, int timeOut, Wording wording)
        : _networks(networks), _timeOut(timeOut), _wording(wording) {}

private:
    ICrossPromotionNetworks& _networks;
    int _timeOut;
    Wording _wording;
};

class CrossPromotionImageDownloader final : public CrossPromotionFileDownloader {
public:
    CrossPromotionImageDownloader(ICrossPromotionNetworks& networks, int timeOut);
};

class CrossPromotionVideoDownloader final : public CrossPromotionFileDownloader {
public:
    CrossPromotionVideoDownloader(ICrossPromotionNetworks& networks, int timeOut);
};

namespace CrossPromotionDownloaderFactory {
/// Null for media of an unknown kind.
std::unique_ptr<ICrossPromotionDownloader> Create(ICrossPromotionNetworks& networks,
                                                  const ICrossPromotionDataController& dataController,
                                                  AdResourceType resourceType);
}  // namespace CrossPromotionDownloaderFactory

}  // namespace glacet::Ombrix::CrossPromotion::inline Downloader
