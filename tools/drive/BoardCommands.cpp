/*
 * Reads the board for reports and plays it through the bot. Play goes turn by turn: AwaitTurn runs
 * frames until the board takes a tap or the level is over, then the pending tutorial step or a
 * move of the bot's own is made, and its effect is checked before the next turn. What goes wrong
 * on the way leaves as a CommandError.
 */
#include "drive/BoardCommands.h"

#include "ads/IAdvertisementManager.h"
#include "board/engine/GameEngine.h"
#include "board/grid/GemContainer.h"
#include "board/grid/IceContainer.h"
#include "board/tutorial/TutorialScreen.h"
#include "board/view/t_util.h"
#include "bot/Bot.h"
#include "bot/Pupil.h"
#include "drive/Arguments.h"
#include "drive/Player.h"
#include "framework/app/CoreServices.h"
#include "framework/ui/UiMgr.h"
#include "pieces/obstacles/BaseObstacleObject.h"
#include "platform/scene/Scene.h"
#include "platform/storage/Json.h"

namespace glacet::Driver {
namespace {

constexpr double kLongestTurnSeconds = 120;
constexpr double kLongestStepSeconds = 1;
/// A test scene shows no popup at the end of a level.
constexpr double kLongestEndSeconds = 60;

// An engine whose state is None counts as no engine, so callers need only the one null check.
GameEngine* EngineInPlay() {
    auto* engine = Scene::Current().FindComponent<GameEngine>();
    return engine && engine->State() != GameEngine::GameState::None ? engine : nullptr;
}

GameEngine& RequireEngine() {
    GameEngine* engine = EngineInPlay();
    if (!engine) throw CommandError("no level is being played");
    return *engine;
}

bool IsCovered() {
    return CoreServices::Ui()->IsPopupOpened() || CoreServices::AdvertisementManager()->CheckFullScreenAds();
}

bool IsReady(const GameEngine& engine) {
    return engine.IsWaitingForTap() && !IsCovered() && !CoreServices::Ui()->IsLoading();
}

// None counts as over as well as End, so AwaitTurn does not spend its two minutes on an engine
// that no longer has a level.
bool IsOver(const GameEngine& engine) {
    return engine.State() == GameEngine::GameState::End || engine.State() == GameEngine::GameState::None;
}

/// False if the level has ended instead.
bool AwaitTurn(const GameEngine& engine) {
    if (!RunUntil([&] { return IsReady(engine) || IsOver(engine); }, kLongestTurnSeconds)) {
        throw CommandError("the board takes no tap");
    }
    if (!IsOver(engine)) return true;

    // The result is ignored: if nothing covers the board within the 60 seconds, the level has
    // ended all the same and Play returns without an error.
    RunUntil(IsCovered, kLongestEndSeconds);
    Settle();
    return false;
}

void Follow(const GameEngine& engine, const bot::Lesson& lesson) {
    const TutorialScreen& screen = *TutorialScreen::Instance();
    // Remembered before the taps, because a different current item afterwards is the only sign
    // that the step was accepted.
    const TutorialItem* step = screen.CurrentItem();
    bot::MakeMove(engine, lesson.taps);
    if (!RunUntil([&] { return screen.CurrentItem() != step; }, kLongestStepSeconds))
        throw CommandError("the board does not allow the tutorial step " + step->Object().name);
}

void MakeOwnMove(const GameEngine& engine, Random& random) {
    const std::optional<bot::Move> move = bot::ChooseMove(engine, random);
    if (!move) throw CommandError("the board offers no move");
    bot::MakeMove(engine, *move);
    // A board that is still ready for a tap here counts as having refused the move. Without this
    // check Play could count moves that were never made.
    if (IsReady(engine)) throw CommandError("the board did not take the move");
}

// A cell without a gem is null as a whole, so its ice is not reported either. A negative ice
// health is given as 0.
Json CellState(const GameEngine& engine, Cell cell) {
    const BaseGem* gem = engine.Gems().getGemAt(cell);
    if (!gem) return nullptr;
    return {{"code", gem->getType()},
            {"color", gem->color},
            {"health", gem->health},
            {"obstacle", gem->obstacleObject ? Json(gem->obstacleObject->getModel()->gem_type) : Json()},
            {"ice", std::max(engine.Ice().getIceHealthAt(cell.row, cell.col), 0)}};
}

}  // namespace

bool IsBoardReady() {
    const GameEngine* engine = EngineInPlay();
    return engine && IsReady(*engine);
}

Json BoardState() {
    const GameEngine* engine = EngineInPlay();
    if (!engine) return nullptr;

    Json goals = Json::array();
    for (const ClearConditionItem& goal : engine->clearConditionBoard().Items) {
        goals.push_back({{"type", goal.Type}, {"left", goal.CurGoalCnt}, {"total", goal.Total}});
    }
    Json cells = Json::array();
    // Makes an array of rows, with START_ROW at index 0. Indexing a JSON array past its end fills
    // it up with nulls, and push_back turns a null into an array, so the rows need not be made
    // first.
    for (const Cell cell : kVisibleCells)
        cells[cell.row - Config::START_ROW].push_back(CellState(*engine, cell));

    return {{"state", ToString(engine->State())},
            {"moves", engine->RxCurMove().Value()},
            {"score", engine->RxCurScore().Value()},
            {"goals", goals},
            {"cells", cells}};
}

void TapCell(int row, int column) {
    // Called only for its exception: without a level the command fails before anything is tapped.
    RequireEngine();
    const Cell cell{row, column};
    if (!cell.IsVisible()) throw CommandError("the board has rows 8 to 15 and columns 0 to 7");
    Tap(t_util::ToScreen(cell));
}

void Play(std::optional<int> moves) {
    const GameEngine& engine = RequireEngine();
    Random random = Random::Shared().Fork();
    for (int made = 0; AwaitTurn(engine);) {
        const std::optional<bot::Lesson> lesson = bot::CurrentLesson();
        const bool costsMove = !lesson || lesson->costsMove;
        // Steps that cost no move skip the count. With moves = 2, made is compared as 0 and 1
        // while two moves are played, and the third costly turn finds 2 and returns; by then the
        // board is ready again and free steps in between have been followed. An empty moves equals
        // no number, so play goes on until the level ends.
        if (costsMove && made++ == moves) return;
        if (lesson) {
            Follow(engine, *lesson);
        } else {
            MakeOwnMove(engine, random);
        }
    }
}

}  // namespace glacet::Driver
