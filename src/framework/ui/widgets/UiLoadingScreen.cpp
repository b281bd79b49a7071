/*
 * Reads two pictures when configured and copies the requested one onto a single shared image;
 * showing or hiding the object is a separate call.
 */
#include "framework/ui/widgets/UiLoadingScreen.h"

#include "platform/scene/Properties.h"
#include "platform/ui/Image.h"

namespace glacet {

void UiLoadingScreen::Configure(const Properties& properties) {
    _blackScreen = {ReadSprite(properties, "blackScreen_Sprite"), properties.Tint("blackScreen_Color")};
    // No colour is given, so this picture keeps a default-made `Color`.
    _sceneScreen = {ReadSprite(properties, "sceneScreen_sprite")};
    _loadingImage = properties.Ref<Image>("loading_Image");
}

void UiLoadingScreen::Show(const Picture& picture) {
    if (!_loadingImage) return;
    _loadingImage->sprite = picture.sprite;
    _loadingImage->color = picture.color;
}

}  // namespace glacet
