/// The ways in which a file in the cache is made ready to be shown at once. A preloader may be dropped as
/// soon as it has been called; it may answer on a later frame.
#pragma once

#include <memory>

#include "crosspromo/core/CrossPromotionDataController.h"
#include "crosspromo/data/AdInfo.h"

namespace glacet::Ombrix::CrossPromotion::inline Preloader {

class ICrossPromotionPreloader {
public:
    virtual ~ICrossPromotionPreloader() = default;

    virtual void Preload(const AdInfo& adInfo, const AdResource& loadedResource,
                         PreparedCallback successCallback, ErrorCallback errorCallback) = 0;
};

/// Turns a file into a sprite, decoded on another thread and handed over a few frames later, and lets a
/// sprite through at once.
class CrossPromotionImagePreloader final : public ICrossPromotionPreloader {
public:
    void Preload(const AdInfo& adInfo, const AdResource& loadedResource, PreparedCallback successCallback,
                 ErrorCallback errorCallback) override;
};

/// Has the screen that will play the video open it; the media stays a path.
class CrossPromotionVideoPreloader final : public ICrossPromotionPreloader {
public:
    explicit CrossPromotionVideoPreloader(const ICrossPromotionDataController& dataController)
        : _dataController(dataController) {}

    void Preload(const AdInfo& adInfo, const AdResource& loadedResource, PreparedCallback successCallback,
                 ErrorCallback errorCallback) override;

private:
    const ICrossPromotionDataController& _dataController;
};

namespace CrossPromotionPreloaderFactory {
/// Null for media of an unknown kind.
std::unique_ptr<ICrossPromotionPreloader> Create(const ICrossPromotionDataController& dataController,
                                                 AdResourceType resourceType);
}  // namespace CrossPromotionPreloaderFactory

}  // namespace glacet::Ombrix::CrossPromotion::inline Preloader
