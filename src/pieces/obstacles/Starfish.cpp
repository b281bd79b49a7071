#include "pieces/obstacles/Starfish.h"

#include <utility>

#include "board/engine/GameEngine.h"

namespace glacet {

void Starfish::Attach() {
    _gem = nullptr;
    blockSwitch();
}

void Starfish::blockSwitch() {
    BaseGem* gem = _container->getGemAt(row, col);
    if (gem != _beforeGem) {
        Release();
        // A piece in the middle of a swap may yet have to slide back.
        if (!gem || gem->isSelect) return;
        _beforeGem = gem;
    }
    if (!gem) return;
    gem->switchable = false;
    // A piece that brings its own obstacle keeps it.
    if (!gem->obstacleObject) gem->obstacleObject = this;
}

void Starfish::Release() {
    BaseGem* gem = std::exchange(_beforeGem, nullptr);
    if (!gem || gem->isDestroy) return;
    if (gem->obstacleObject == this) gem->obstacleObject = nullptr;
    if (gem->obstacleObject) {
        gem->switchable = !gem->obstacleObject->LocksPiece();
    } else {
        gem->switchable = gem->getModel()->switchable;
        if (!gem->movingDelayChecking) _engine->CheckBringDown(gem);
    }
}

}  // namespace glacet
