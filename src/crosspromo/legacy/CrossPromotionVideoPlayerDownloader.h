/// For a player that streams: it downloads nothing, and gives the promotion's address as the path.
#pragma once

#include "crosspromo/media/Downloaders.h"

namespace glacet::Ombrix::CrossPromotion::inline Downloader {

class CrossPromotionVideoPlayerDownloader final : public ICrossPromotionDownloader {
public:
    void Download(const AdInfo& adInfo, const std::string&, const std::string&,
                  SuccessCallback successCallback, ErrorCallback) override {
        successCallback(adInfo, adInfo.ResourceUrl);
    }
};

}  // namespace glacet::Ombrix::CrossPromotion::inline Downloader
