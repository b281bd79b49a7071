/*
 * Registers the board's component types through `RegisterComponents`: the engine and the score
 * display first, then the tutorial's screen and its parts.
 */
#include "board/Board.h"

#include "board/engine/GameEngine.h"
#include "board/tutorial/LikeOnTheBoard.h"
#include "board/tutorial/Placers.h"
#include "board/tutorial/TutorialScreen.h"
#include "board/view/ScoreDisplayManager.h"

namespace glacet {

void RegisterBoardComponents() {
    RegisterComponents<GameEngine, ScoreDisplayManager>();
    RegisterComponents<TutorialScreen, OnBoard, OnCell, OnElement, LikeOnTheBoard>();
}

}  // namespace glacet
