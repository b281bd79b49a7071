/*
 * Places older interface objects and effects in the scene, converting from the layouts they were
 * drawn for, and slides popups in and out. Most loaders go through one helper that instantiates a
 * template under a named parent, scales it and sets its world position; they return null when no
 * object is made. The popup and lifetime functions work through shared global state, so their
 * calls belong in pairs: open before close, and set the lifetime before asking what remains.
 */
#include "board/view/legacy/c_util.h"

#include "board/data/Config.h"
#include "board/view/c_util.h"
#include "framework/app/GLOBAL_QV.h"
#include "platform/anim/Animator.h"
#include "platform/anim/Tween.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Template.h"

namespace glacet::c_util {
namespace {

// The layout point that falls on the world's origin.
constexpr Vec2 kUiOrigin{320, 370};
constexpr float kFrontZ = -10;
constexpr float kGaugeOriginX = 370;
constexpr Vec2 kLandmarkInset{10, 85};
constexpr float kCoinScale = 50;
constexpr Vec3 kFiveMovesButton{-210, 415, kFrontZ};
constexpr Vec3 kKillerTextOrigin{-320, 472, -5};
constexpr float kKillerTextScale = 25;
constexpr Vec3 kClearPopup{-240, -270, -20};
constexpr float kPopupSlideSeconds = 0.2f;

SceneObject* Load(std::string_view path, std::string_view parentName, float scale, Vec3 position) {
    SceneObject* object = Instantiate("Prefabs/" + std::string(path), Scene::Current().Find(parentName));
    if (!object) return nullptr;
    object->transform.scale = {scale, scale};
    object->SetWorldPosition(position);
    return object;
}

// The text is already built when it gets here, so a caller pays for formatting even with the flag
// off.
void LogIf(bool isOn, std::string_view text) {
    if (isOn) LogInfo(text);
}

}  // namespace

SceneObject* setEffectCenterAnimation(std::string_view name) {
    SceneObject* effect = setEffectAnimation(name, 0, 0);
    // Replaces the whole position, including the depth that `setEffectAnimation` gave, so the
    // effect ends at z 0.
    if (effect) effect->SetWorldPosition({});
    return effect;
}

SceneObject* LoadEffectAnimation(std::string_view path) {
    SceneObject* effect = Instantiate(path, Scene::Current().Find("Landmark_01"));
    if (!effect) return nullptr;
    const float scale = CONST_VALUE->ScreenScale;
    effect->transform.scale = effect->transform.scale * scale;
    // Uses the effect's scale after the multiplication above. With a screen scale of 2 and a
    // template scale of 3, x is 20 - 6 = 14; on a screen 1000 high, y is 1000 - 170 = 830.
    effect->SetWorldPosition({kLandmarkInset.x * scale - effect->transform.scale.x,
                              CONST_VALUE->Screen_height - kLandmarkInset.y * scale, 0});
    return effect;
}

SceneObject* LoadCoinObject(const SceneObject& at) {
    LogInfo("coin show!!");
    return Load("Lobby/Coin_accept", "CoinObj", kCoinScale, at.WorldPosition());
}

SceneObject* LoadMagicToolAni(std::string_view parentName, std::string_view path) {
    const SceneObject* parent = Scene::Current().Find(parentName);
    // Without the parent, the position falls back to the world's origin.
    return Load(path, parentName, 1, parent ? parent->WorldPosition() : Vec3());
}

SceneObject* Load5MoveButton(std::string_view parentName, std::string_view path) {
    return Load(path, parentName, 1, kFiveMovesButton);
}

// `y` counts downwards: 100 and 50 give the world point -220, 422.
SceneObject* LoadInGameKillerText(float x, float y) {
    return Load("Play/KillerWhale_no_txt", "killerText", kKillerTextScale,
                kKillerTextOrigin + Vec3{x, -y, 0});
}

// Returns how long the opening clip lasts, or 0 when there is no popup or no animator, so 0 does
// not mean that the popup is missing.
float LoadInGameClearPopup(std::string_view parentName, std::string_view popupName) {
    const SceneObject* popup = Load(popupName, parentName, 1, kClearPopup);
    // An animator starts its own clip.
    const Animator* animator = popup ? popup->GetComponentInChildren<Animator>() : nullptr;
    return animator ? animator->Duration() : 0;
}

// Only shifts the origin, with no scaling or flip: 400, 300 becomes 80, -70.
Vec3 getUiPosition2(float x, float y, float z) {
    return AtDepth(Vec2{x, y} - kUiOrigin, z);
}

// Takes the top left corner, measured from the top of the screen, and sets the centre, treating
// the object's scale as its size. On a screen 800 high, a 40 by 20 object at 100, 50 is centred on
// 120, 740.
void SetGoPosition(SceneObject& object, float x, float y, float z) {
    const Vec2 half = object.transform.scale / 2;
    object.SetWorldPosition({x + half.x, CONST_VALUE->Screen_height - y - half.y, z});
}

// Keeps the height but forces the front depth, whereas the gauge bar below keeps both and has its
// own origin.
void setUiStarPosition(SceneObject& object, float x) {
    object.SetWorldPosition({x - kUiOrigin.x, object.WorldPosition().y, kFrontZ});
}

void setUiGuageBarPosition(SceneObject& object, float x) {
    const Vec3 position = object.WorldPosition();
    object.SetWorldPosition({x - kGaugeOriginX, position.y, position.z});
}

void popupAniStart(SceneObject& popup) {
    GLOBAL_QV->bShowpopup = true;
    popup.SetActive(true);
    // The slide is relative to where the popup stands now, so it must start 320 to the left of its
    // place, and a second call would move it on again.
    Tween::Move(popup, &popup, popup.WorldPosition() + Vec3{kUiOrigin.x, 0, 0}, kPopupSlideSeconds);
}

void popupCloseAniStart(SceneObject* popup) {
    if (!popup) return;
    const Vec3 start = popup->WorldPosition();
    const Vec3 slide{CONST_VALUE::defaultWidth * CONST_VALUE->SCREEN_WIDTH_RATIO, start.y, 0};
    // The popup flag is cleared only when the slide is over, so until then the popup still counts
    // as open. A null popup leaves the flag untouched.
    Tween::Move(popup, popup, start + slide, kPopupSlideSeconds).OnComplete([popup] {
        popup->Destroy();
        GLOBAL_QV->bShowpopup = false;
    });
}

// Despite its name, `curtime` holds the moment when the next life is due, not the present. Set at
// 1000 with a tick of 300 it is 1300, and `remainLifeTime` at 1100 then leaves 200.
void setLifeTime() {
    GLOBAL_QV->nowtime = Clock::Current().UnixSeconds();
    GLOBAL_QV->curtime = GLOBAL_QV->nowtime + CONST_VALUE::life_time_tick;
}

void remainLifeTime() {
    GLOBAL_QV->nowtime = Clock::Current().UnixSeconds();
    GLOBAL_QV->remaintime = GLOBAL_QV->curtime - GLOBAL_QV->nowtime;
}

void N_LOG(std::string_view text) {
    LogIf(CONST_VALUE->N_DEBUG_MODE, text);
}

void M_LOG(std::string_view text) {
    LogIf(CONST_VALUE->M_DEBUG_MODE, text);
}

void F_LOG(std::string_view text) {
    LogIf(CONST_VALUE->F_DEBUG_MODE, text);
}

void L_LOG(std::string_view text) {
    LogIf(CONST_VALUE->L_DEBUG_MODE, text);
}

}  // namespace glacet::c_util
