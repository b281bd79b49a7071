/// The part of the older toolbox that served the first design's screens. Its places are those of that
/// design's 640 by 960 layout. A loader gives null if its template is missing.
#pragma once

#include <string_view>

#include "platform/core/Math.h"

namespace glacet {

class SceneObject;

namespace c_util {

SceneObject* setEffectCenterAnimation(std::string_view name);
SceneObject* LoadEffectAnimation(std::string_view path);
SceneObject* LoadCoinObject(const SceneObject& at);
SceneObject* LoadMagicToolAni(std::string_view parentName, std::string_view path);
inline SceneObject* LoadHardCurrencuyToolAni(std::string_view parentName, std::string_view path) {
    return LoadMagicToolAni(parentName, path);
}
SceneObject* Load5MoveButton(std::string_view parentName, std::string_view path);
SceneObject* LoadInGameKillerText(float x, float y);
/// Gives the length of the popup's animation, in seconds.
float LoadInGameClearPopup(std::string_view parentName, std::string_view popupName);

Vec3 getUiPosition2(float x, float y, float z);
/// By its top left corner, from the top left of the screen.
void SetGoPosition(SceneObject& object, float x, float y, float z);
void setUiStarPosition(SceneObject& object, float x);
void setUiGuageBarPosition(SceneObject& object, float x);

void popupAniStart(SceneObject& popup);
void popupCloseAniStart(SceneObject* popup);

void setLifeTime();
void remainLifeTime();

/// Each logs only while its switch in `CONST_VALUE` is on.
void N_LOG(std::string_view text);
void M_LOG(std::string_view text);
void F_LOG(std::string_view text);
void L_LOG(std::string_view text);

}  // namespace c_util
}  // namespace glacet
