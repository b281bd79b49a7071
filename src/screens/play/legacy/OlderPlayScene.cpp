#include "screens/play/legacy/OlderPlayScene.h"

#include <utility>

#include "board/data/GameState.h"
#include "platform/core/Log.h"
#include "platform/device/Screen.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/SceneObject.h"

namespace glacet {

void GameMain::Start() {
    for (float depth = 0; const char* name : {"bg001", "Ingame_tile", "G1"}) {
        SceneObject* object = SceneObject::Create(name, &Object());
        object->SetWorldPosition(AtDepth(Screen::Size() / 2, depth--));
        object->AddComponent<SpriteRenderer>()->sprite = FindSprite(name);
    }
}

void GameScreen::loadGame(int gid) {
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
