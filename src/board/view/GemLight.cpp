/*
 * Hangs a light under the gem's skin at the first pulse and finds it again by name at later ones.
 * A tween drives a strength from 0 to 1 and back, which `Show` turns into the gem's scale and the
 * alpha of the shine and the glow. At the end the object is switched off rather than destroyed.
 */
#include "board/view/GemLight.h"

#include "board/view/BlockAnim.h"
#include "board/view/t_util.h"
#include "platform/anim/Ease.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/SceneObject.h"

namespace glacet {
namespace {

constexpr std::string_view kName = "Light";
/// The alpha of the added copy at its height: the gem then shines, but keeps its colour.
constexpr float kBrightest = 0.45f;
constexpr float kHaloAlpha = 0.8f;
constexpr float kHaloScale = 1.8f;
constexpr Color kHaloColor{1, 0.97f, 0.8f, 0};
constexpr float kLift = 0.1f;

SpriteRenderer* AddRenderer(SceneObject& parent, std::string name, float depth) {
    SceneObject* object = SceneObject::Create(std::move(name), &parent);
    // The position is relative to the parent, so only the difference in z from depth 0 is wanted.
    object->transform.position.z = t_util::DepthToZ(depth) - t_util::DepthToZ(0);
    auto* renderer = object->AddComponent<SpriteRenderer>();
    renderer->color.a = 0;
    return renderer;
}

}  // namespace

void GemLight::Pulse(SceneObject& skin, float seconds) {
    auto* gem = skin.GetComponent<SpriteRenderer>();
    if (!gem) return;
    SceneObject* object = skin.Find(kName);
    if (!object) {
        object = SceneObject::Create(std::string(kName), &skin);
        auto* light = object->AddComponent<GemLight>();
        light->_gem = gem;
        // `BlockAnim` writes the same scale at each fixed step, and the two would fight over it.
        light->_lifts = !skin.GetComponent<BlockAnim>();
        light->_light = AddRenderer(*object, "Shine", 0);
        light->_light->blend = Blend::Add;
        // Between the gem and the tile below it.
        light->_halo = AddRenderer(*object, "Glow", -0.5f);
        light->_halo->SetSprite("FxGlow");
        light->_halo->color = kHaloColor;
        light->_halo->scale = {kHaloScale, kHaloScale};
    }
    object->SetActive(true);
    object->GetComponent<GemLight>()->Light(seconds);
}

void GemLight::Light(float seconds) {
    // Taken only while no pulse runs. If a gem caught at 1.05 had that stored as its rest, it
    // would grow with each interruption.
    if (!_tween.IsRunning()) _restingScale = _gem->scale;
    _tween.Kill();
    // The time runs to 2 and is folded at 1, so 1.5 counts as 0.5 on the way down. With `seconds`
    // at 0.2, the peak comes at 0.2 and the end at 0.4.
    _tween = Tween::Value(this, 0, 2, 2 * seconds, [this](float time) {
                 Show(Eased(Ease::OutQuad, time < 1 ? time : 2 - time));
             }).OnComplete([this] {
        // Puts the gem back to its resting scale before the light is switched off.
        Show(0);
        Object().SetActive(false);
    });
}

void GemLight::Show(float strength) {
    if (_lifts) _gem->scale = _restingScale * (1 + kLift * strength);
    // The copy follows the gem's picture, which may change colour or swell by itself meanwhile.
    _light->sprite = _gem->sprite;
    // Read after the lift above, so that the copy grows in the same frame as the gem.
    _light->scale = _gem->scale;
    _light->color.a = kBrightest * strength;
    _halo->color.a = kHaloAlpha * strength;
}

}  // namespace glacet
