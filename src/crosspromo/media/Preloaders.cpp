/*
 * Makes cached media ready to show: pictures are decoded into sprites, videos are handed to the
 * promotion UI. The factory picks the class by the kind of media. A picture may be answered inside
 * the call or after decoding, so the handler for the decoded texture holds copies and does not
 * need the preloader.
 */
#include "crosspromo/media/Preloaders.h"

#include "crosspromo/ui/CrossPromotionUI.h"
#include "platform/core/Runtime.h"
#include "platform/render/PreparedPictures.h"
#include "platform/storage/Files.h"

namespace glacet::Ombrix::CrossPromotion::inline Preloader {

void CrossPromotionImagePreloader::Preload(const AdInfo& adInfo, const AdResource& loadedResource,
                                           PreparedCallback successCallback, ErrorCallback errorCallback) {
    // Media that is not a path counts as prepared already and goes back unchanged, so preparing a
    // held sprite again costs no decoding.
    const auto* path = std::get_if<std::string>(&loadedResource);
    if (!path) return successCallback(adInfo, loadedResource);
    // A path may outlive its file, for instance when the cache folder has been cleared since.
    if (!Files::Exists(*path)) return errorCallback({AdErrorType::NoAdResource, "Can't find a resource."});

    // On a thread of its own: a whole screen's picture would stop the frame in which it arrived.
    const auto onDecoded = [adInfo, successCallback, errorCallback](std::shared_ptr<Texture> texture) {
        // A failed decoding arrives as a null texture and must become an error before a sprite is
        // built from it.
        if (!texture) return errorCallback({AdErrorType::NoAdResource, "Can't decode a resource."});
        successCallback(adInfo, SpriteOfTexture(std::move(texture)));
    };
    AfterDecoding(Runtime::Current(),
                  PictureDecoding::OfFileToShowLater(*path, std::filesystem::path(*path).parent_path()),
                  onDecoded);
}

void CrossPromotionVideoPreloader::Preload(const AdInfo& adInfo, const AdResource& loadedResource,
                                           PreparedCallback successCallback, ErrorCallback errorCallback) {
    // Asked for at each call, since there may be no UI; the caller then gets an error at once.
    CrossPromotionUI* ui = _dataController.GetUI();
    if (!ui) return errorCallback({AdErrorType::NotSupportResource, "Can't load a resource."});
    ui->Preload(adInfo, loadedResource, std::move(successCallback), std::move(errorCallback));
}

std::unique_ptr<ICrossPromotionPreloader> CrossPromotionPreloaderFactory::Create(
    const ICrossPromotionDataController& dataController, AdResourceType resourceType) {
    switch (resourceType) {
        case AdResourceType::Image: return std::make_unique<CrossPromotionImagePreloader>();
        case AdResourceType::Video: return std::make_unique<CrossPromotionVideoPreloader>(dataController);
        case AdResourceType::None: break;
    }
    return nullptr;
}

}  // namespace glacet::Ombrix::CrossPromotion::inline Preloader
