/*
 * Hands the engine's component types to the template system in one call.
 */
#include "platform/ui/PlatformComponents.h"

#include "platform/anim/AnimatedSprite.h"
#include "platform/anim/Animator.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Template.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/FitInParent.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/Mask.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/ScrollList.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/Veil.h"
#include "platform/video/VideoPlayer.h"

namespace glacet {

// A new component has to join this list, and its header the includes above, before templates can
// use it. `ScrollView` has no include of its own here, because `ScrollList.h` brings it in.
void RegisterPlatformComponents() {
    RegisterComponents<AnimatedSprite, Animator, Button, Canvas, FitInParent, Image, InputField, LayoutGroup,
                       Mask, RawImage, ScrollList, ScrollView, Slider, SpriteRenderer, Text, Toggle, Veil,
                       VideoPlayer>();
}

}  // namespace glacet
