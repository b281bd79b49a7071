#include "board/Board.h"

#include "board/engine/GameEngine.h"
#include "board/view/ScoreDisplayManager.h"

namespace glacet {

void RegisterBoardComponents() {
    RegisterComponents<GameEngine, ScoreDisplayManager>();
}

}  // namespace glacet
