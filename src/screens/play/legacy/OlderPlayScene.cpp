/*
 * Places three fixed sprites, keeps a count of failures for one level, and logs a parent's name;
 * the three components share no state.
 */
#include "screens/play/legacy/OlderPlayScene.h"

#include <utility>

#include "board/data/Config.h"
#include "board/data/GameState.h"
#include "board/view/t_util.h"
#include "platform/core/Log.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/SceneObject.h"

namespace glacet {

void GameMain::Start() {
    for (float depth = 0; const char* name : {"bg001", "Ingame_tile", "G1"}) {
        SceneObject* object = SceneObject::Create(name, &Object());
        object->AddComponent<SpriteRenderer>()->sprite = FindSprite(name);
        // All three share one position, and the depth runs 0, 1, 2 in the order of the names.
        t_util::setSprPosition(object, CONST_VALUE::GAMESTAGE_X, CONST_VALUE::TOP_BAR, depth++);
    }
}

void GameScreen::loadGame(int gid) {
    // Loading level 5 again keeps its count, while going from 5 to 6 starts again at zero.
    if (std::exchange(_gid, gid) != gid) _failCount = 0;
}

void GameScreen::onDestroyGame() {
    if (GAME_STATE->CURRENT_STATE != GAME_STATE::GAME_CLEAR) ++_failCount;
}

void InGameBtnManager::Start() {
    const SceneObject* parent = Object().Parent();
    LogInfo("InGameBtnManager Parent : {}", parent ? parent->name : "");
}

}  // namespace glacet
