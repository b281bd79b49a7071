/*
 * Draws a score as a row of stars and animates just those gained since the previous call to Init.
 */
#include "screens/widgets/UiStarPoint.h"

#include "platform/anim/Animator.h"
#include "platform/scene/Properties.h"
#include "platform/ui/Image.h"

namespace glacet {

void UiStarPoint::Configure(const Properties& properties) {
    _activeSprite = ReadSprite(properties, "Active_Sprite");
    _deactiveSprite = ReadSprite(properties, "Deactive_Sprite");
    _starImg_List = properties.Refs<Image>("starImg_List");
}

void UiStarPoint::Init(int starPoint) {
    for (int index = 0; Image * star : _starImg_List) {
        const bool isWon = index < starPoint;
        star->sprite = isWon ? _activeSprite : _deactiveSprite;
        auto* animator = star->Object().GetComponent<Animator>();
        // Going from 1 to 3 plays the stars at index 1 and 2; a repeated 3 plays none. The old
        // score must therefore stay in place until the loop ends.
        if (animator && isWon && index >= _starPoint) animator->Play("Won");
        ++index;
    }
    _starPoint = starPoint;
}

}  // namespace glacet
