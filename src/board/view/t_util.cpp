/*
 * Converts between board units and the screen, and builds and places the board's sprites, effects
 * and texts on that basis. The stage held here is the common origin: conversions start from its
 * position, and objects made without a parent become its children. Board y grows downward and
 * screen y grows upward, so each conversion between the two flips the sign of y. Most placing goes
 * through one helper that turns a depth into a z and ignores a null object.
 */
#include "board/view/t_util.h"

#include <cmath>

#include "board/data/GemType.h"
#include "board/view/BlockAnim.h"
#include "board/view/ObsAnim.h"
#include "platform/anim/AnimatedSprite.h"
#include "platform/core/Log.h"
#include "platform/core/Strings.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Template.h"

namespace glacet::t_util {
namespace {

RuntimeLocal<Handle<SceneObject>> currentStage;

// Screen units for one board unit.
float Scale() {
    return CONST_VALUE->ScreenScale;
}

/// The stage's own place counts, so that what is placed agrees with what is there while a banner moves it.
Vec2 BoardOrigin() {
    if (const SceneObject* stage = Stage()) return stage->transform.position.XY();
    return {Config->START_X, CONST_VALUE->Screen_height - Config->START_Y};
}

SceneObject* CreateAtBoardScale(std::string_view name, SceneObject* parent) {
    SceneObject* object = SceneObject::Create(std::string(name), parent ? parent : Stage());
    // A parent that carries a sprite is taken to be at board scale already, and scaling its child
    // as well would apply the factor twice. A bare parent, or the stage, passes on no such scale.
    if (!parent || !parent->GetComponent<SpriteRenderer>()) object->transform.scale = {Scale(), Scale()};
    return object;
}

void AddIdleAnimation(SceneObject& object, std::string_view name) {
    // A bomb of a colour is drawn under its family's name and the colour; one without, under its code.
    const std::string_view family = name.substr(0, name.find('_'));
    // A name without an underscore is its own family, because `find` then gives `npos` and
    // `substr` keeps the whole text.
    if (family == "Bomb" || name == GEM_TYPE::VERTICAL_BOMB) object.AddComponent<BlockAnim>(BlockType::Bomb);
    if (family == "HorrizonBomb" || name == GEM_TYPE::HORIZONTAL_BOMB)
        object.AddComponent<BlockAnim>(BlockType::HorrizonBomb);
    if (family == "CrucifyBomb" || name == GEM_TYPE::CRUCIFY_BOMB)
        object.AddComponent<BlockAnim>(BlockType::CrucifyBomb);
    if (name == GEM_TYPE::OBSTACLE_JELLYFISH) object.AddComponent<ObsAnim>(ObsType::O_Jellyfish);
    if (name == GEM_TYPE::OBSTACLE_SHARK) object.AddComponent<ObsAnim>(ObsType::O_Shark);
}

void Place(SceneObject* object, Vec2 screenPosition, float depth) {
    if (object) object->SetWorldPosition(AtDepth(screenPosition, DepthToZ(depth)));
}

}  // namespace

// With null, new objects get no parent and positions are worked out from the configured start
// point instead.
void SetStage(SceneObject* stage) {
    *currentStage = stage;
}

SceneObject* Stage() {
    return *currentStage;
}

Vec2 ToScreen(float x, float y) {
    return BoardOrigin() + Vec2{x, -y} * Scale();
}

Vec2 ToScreen(Cell cell) {
    return ToScreen(static_cast<float>(cell.X()), static_cast<float>(cell.Y()));
}

Cell CellAt(Vec2 screenPosition) {
    // Undoes `ToScreen`: the origin is taken off first, then the scale.
    const Vec2 offset = (screenPosition - BoardOrigin()) / Scale();
    // Clamped, for a point far off the screen need not fit in an int.
    const auto index = [](float cells) {
        // `floor` and not a plain cast, which rounds toward zero: a point 0.2 cells left of the
        // board must give -1, not column 0.
        return static_cast<int>(std::floor(std::clamp<float>(cells, -kGridRows, kGridRows)));
    };
    // The y is negated because rows count downward. A point one and a half cell heights below the
    // origin gives index 1, and so the row `START_ROW` + 1.
    return {Config::START_ROW + index(-offset.y / Config::GEM_HEIGHT), index(offset.x / Config::GEM_WIDTH)};
}

SceneObject* LoadSprite(std::string_view name, SceneObject* parent) {
    SceneObject* object = CreateAtBoardScale(name, parent);
    object->AddComponent<SpriteRenderer>()->SetSprite(name);
    AddIdleAnimation(*object, name);
    return object;
}

void ChangeSprite2(SceneObject* object, std::string_view name) {
    if (auto* renderer = object ? object->GetComponent<SpriteRenderer>() : nullptr) renderer->SetSprite(name);
}

void SetVisible(SceneObject* object, bool isVisible) {
    if (auto* graphic = object ? object->GetComponent<Graphic>() : nullptr) graphic->SetEnabled(isVisible);
}

void destroyObject(SceneObject* object) {
    Destroy(object);
}

SceneObject* LoadAnimatedSprite(std::string_view name) {
    LogInfo("LoadAnimatedSprite() / AniName: {}", name);
    SceneObject* object = CreateAtBoardScale(name, nullptr);
    object->AddComponent<AnimatedSprite>()->SetLibrary(name);
    return object;
}

AnimatedSprite* PlayEffect(std::string_view clip, Vec2 screenPosition, float depth) {
    SceneObject* object = LoadAnimatedSprite("effect");
    Place(object, screenPosition, depth);
    auto* effect = object->GetComponent<AnimatedSprite>();
    // Subscribed before `Play`, so that the completion cannot be missed. The object goes when the
    // clip completes, so a caller must not use the returned pointer after that.
    effect->OnCompleted.Add(effect, [object] { object->Destroy(); });
    effect->Play(clip);
    return effect;
}

SceneObject* Load2dkTextMesh(std::string_view name) {
    SceneObject* object = Instantiate("Font/" + std::string(name), Stage());
    if (!object) return nullptr;
    // The object bears the plain name, without the "Font/" of its template path.
    object->name = name;
    object->transform.scale = {Scale(), Scale()};
    return object;
}

void set2dkPosition(SceneObject* object, float x, float y, float depth) {
    Place(object, ToScreen(x, y), depth);
}

void set2dkPositionY(SceneObject* object, float y) {
    if (!object) return;
    // Every falling piece comes here at every step, and stands on the stage itself.
    if (object->Parent() && object->Parent() == Stage()) {
        // The stage is unscaled and sits at the board's origin, so the local y needs no origin: at
        // a scale of 0.5, a y of 100 becomes -50.
        object->transform.position.y = -y * Scale();
    } else {
        setSprOriginPosition(object, object->WorldPosition().x, ToScreen(0, y).y);
    }
}

void setSprOriginPosition(SceneObject* object, float x, float y) {
    if (object) object->SetWorldPosition({x, y, object->WorldPosition().z});
}

void setSprPosition(SceneObject* object, float x, float y, float depth) {
    // The `FIX_X` and `FIX_Y` margins are added unscaled, and y is measured down from the top of
    // the screen.
    Place(object,
          {CONST_VALUE::FIX_X + Scale() * x, CONST_VALUE->Screen_height - CONST_VALUE::FIX_Y - Scale() * y},
          depth);
}

void setSprRotateZ(SceneObject* object, float degrees) {
    // Turns the object further from where it stands; it does not set an absolute angle.
    if (object) object->transform.rotation += degrees;
}

void setEffectPositionWithSprite(SceneObject* effect, const SceneObject* sprite, float depth) {
    if (sprite) Place(effect, sprite->WorldPosition().XY(), depth);
}

void setEffectPositionWithSprite2(SceneObject* effect, const SceneObject* sprite, float depth) {
    // The cell width is in board units and the sprite's position is on the screen, hence the
    // scale.
    if (sprite) Place(effect, sprite->WorldPosition().XY() + Vec2{Config::GEM_WIDTH * Scale(), 0}, depth);
}

std::vector<std::string> splitString(std::string_view text, char separator) {
    std::vector<std::string> pieces = Split(text, separator);
    // Callers can read three pieces without checking the size. Split at a comma, "a,b,c" gives its
    // three parts, while "a,b" gives "a,b", "0", "0".
    if (pieces.size() > 2) return pieces;
    return {std::string(text), "0", "0"};
}

}  // namespace glacet::t_util
