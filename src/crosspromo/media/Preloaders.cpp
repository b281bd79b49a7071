#include "crosspromo/media/Preloaders.h"

#include "crosspromo/ui/CrossPromotionUI.h"
#include "platform/storage/Files.h"

namespace glacet::Ombrix::CrossPromotion::inline Preloader {

void CrossPromotionImagePreloader::Preload(const AdInfo& adInfo, const AdResource& loadedResource,
                                           PreparedCallback successCallback, ErrorCallback errorCallback) {
    const auto* path = std::get_if<std::string>(&loadedResource);
    if (!path) return successCallback(adInfo, loadedResource);
    if (!Files::Exists(*path)) return errorCallback({AdErrorType::NoAdResource, "Can't find a resource."});

    const SpriteRef sprite = CrossPromotionSprite::CreateSprite(*path);
    if (!sprite) return errorCallback({AdErrorType::NoAdResource, "Can't decode a resource."});
    successCallback(adInfo, sprite);
}

void CrossPromotionVideoPreloader::Preload(const AdInfo& adInfo, const AdResource& loadedResource,
                                           PreparedCallback successCallback, ErrorCallback errorCallback) {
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

SpriteRef CrossPromotionSprite::CreateSprite(const std::string& fileNameWithPath) {
    std::shared_ptr<Texture> texture = Texture::LoadToShowLater(fileNameWithPath);
    return texture ? SpriteOfTexture(std::move(texture)) : nullptr;
}

}  // namespace glacet::Ombrix::CrossPromotion::inline Preloader
