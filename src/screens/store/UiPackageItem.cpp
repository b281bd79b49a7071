/*
 * Fills one item's picture and count from an item id.
 */
#include "screens/store/UiPackageItem.h"

#include "framework/services/ResMgr.h"
#include "platform/scene/Properties.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace glacet {

void UiPackageItem::Configure(const Properties& properties) {
    _item_Image = properties.Ref<Image>("item_Image");
    _cnt_Text = properties.Ref<Text>("cnt_Text");
}

void UiPackageItem::Init(int iid, int count) {
    _item_Image->sprite = ResMgr::GetInGameItemSprite(iid);
    // Reads the sprite just assigned: an id without a picture hides the image, while the count is
    // still shown.
    _item_Image->SetEnabled(_item_Image->sprite != nullptr);
    _cnt_Text->text = std::to_string(count);
}

}  // namespace glacet
