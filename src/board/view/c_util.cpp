/*
 * Makes effect objects from templates on the board's stage, sized for the screen and placed at a
 * fixed depth. The timed variant builds on the plain one, then starts a clip and sets a timer to
 * destroy the effect.
 */
#include "board/view/c_util.h"

#include "board/view/t_util.h"
#include "platform/anim/AnimatedSprite.h"
#include "platform/anim/Animator.h"
#include "platform/scene/Template.h"

namespace glacet::c_util {
namespace {
constexpr float kEffectZ = -5;
}

SceneObject* setEffectAnimation(std::string_view name, float x, float y) {
    SceneObject* effect = Instantiate("Effects/" + std::string(name), t_util::Stage());
    if (!effect) return nullptr;
    effect->name = name;
    // Multiplies instead of assigning, so that the template's own scale still counts.
    effect->transform.scale = effect->transform.scale * CONST_VALUE->ScreenScale;
    effect->SetWorldPosition({x, y, kEffectZ});
    return effect;
}

SceneObject* ShowEffectFor(std::string_view name, std::string_view clip, Vec2 screenPosition,
                           double seconds) {
    SceneObject* effect = setEffectAnimation(name, screenPosition.x, screenPosition.y);
    if (!effect) return nullptr;

    // An Animator wins where the template has both. With neither, the effect stands still but is
    // still destroyed on time.
    if (auto* animator = effect->GetComponent<Animator>()) {
        animator->Play(clip);
    } else if (auto* sprite = effect->GetComponent<AnimatedSprite>()) {
        sprite->Play(clip);
    }
    // The time does not depend on the clip: a longer clip is cut off.
    After(effect, Seconds(seconds), [effect] { effect->Destroy(); });
    return effect;
}

}  // namespace glacet::c_util
