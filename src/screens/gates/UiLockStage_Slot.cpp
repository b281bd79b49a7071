/*
 * Shows either the locked or the unlocked image of a slot, and can change its picture.
 */
#include "screens/gates/UiLockStage_Slot.h"

#include "platform/scene/Properties.h"
#include "platform/ui/RawImage.h"

namespace glacet {

void UiLockStage_Slot::Configure(const Properties& properties) {
    _stageLock_Image = properties.Object("stageLock_Image");
    _stageUnlock_Image = properties.Object("stageUnlock_Image");
    _user_RawImage = properties.Ref<RawImage>("user_RawImage");
}

void UiLockStage_Slot::Init(std::shared_ptr<Texture> userTex, bool isLock) {
    // Null keeps the texture that is there, which is what StageLock_Popup passes for its slots.
    if (userTex) _user_RawImage->texture = std::move(userTex);
    _stageLock_Image->SetActive(isLock);
    _stageUnlock_Image->SetActive(!isLock);
}

}  // namespace glacet
