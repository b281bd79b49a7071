/*
 * Starts a level and carries it up to its first turn. LoadLevel clears the engine, refuses faulty
 * data, and otherwise builds the model and the board in one go; it then waits, announces the
 * goals, waits again and lets play begin. The setup fills the shared level state in a fixed order,
 * because the move count, the board and the goal display read what was written before them. Each
 * wait is followed by a check that the level still exists.
 */
#include "board/data/GameState.h"
#include "board/data/LevelCheck.h"
#include "board/data/Shop.h"
#include "board/engine/GameEvents.h"
#include "board/engine/IScreenSetter.h"
#include "board/engine/LevelState.h"
#include "board/view/t_util.h"
#include "framework/app/FrameworkEvents.h"
#include "framework/app/GLOBAL_QV.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/scene/Scene.h"

namespace glacet {
namespace {

// The two pauses of LoadLevel add up to 2.5 seconds, so extra moves, due after 1 second, are
// counted in before play begins.
constexpr double kSecondsBeforeGoals = 0.5;
constexpr double kSecondsShowingGoals = 2;
constexpr double kSecondsBeforeExtraMoves = 1;
constexpr int kDebugBombTurn = 2;

}  // namespace

Routine GameEngine::LoadLevel(LevelData level, int extraMove, std::vector<std::string> collectColors) {
    Clear();
    levelData = std::move(level);
    // The check comes after Clear and the move into levelData, so a refused level leaves its data
    // there and no board, and its goals are not announced.
    _refusal = FindLevelFault(levelData);
    if (_refusal) {
        LogError("Level {} is refused: {}", levelData.gid, *_refusal);
        co_return;
    }
    SetUpLevel(extraMove, std::move(collectColors));

    // The routine is the caller's, and may outlive the level and even the engine.
    const Lifetime loaded = Level();
    co_await Seconds(kSecondsBeforeGoals);
    if (!loaded.IsAlive()) co_return;
    RxStartGame().OnNext(_clearConditionBoard->Items);

    co_await Seconds(kSecondsShowingGoals);
    if (loaded.IsAlive()) BeginPlay();
}

void GameEngine::SetUpLevel(int extraMove, std::vector<std::string> collectColors) {
    IsInitializingLevel = true;
    if (auto* screenSetter = Scene::Current().FindComponent<IScreenSetter>())
        screenSetter->UpdateInGameCenterPosition();
    FollowBoardOrigin();
    t_util::SetStage(_tileContainer);

    BeginLevelScope();
    GAME_STATE->GAME_DESTORYED = false;
    GAME_STATE->CURRENT_STATE = GAME_STATE::GAME_START;
    GLOBAL_QV->bShowpopup = true;
    _gameState = GameState::Running;

    _level->model = GameModel(levelData);
    // This has to follow the assignment of the model, which would overwrite the colours.
    _level->model.collect_colors = std::move(collectColors);
    const GameModel& model = _level->model;
    CurGameLevel = model.game_level;
    Missions = model.missions;
    bomb_turn = Flags->IsDebugMode ? kDebugBombTurn : model.bomb_turn;
    FailedCount = 0;
    _level->bringDown.remainTurn = model.bringDown_turn;
    RxCurScore().Set(0);
    GiveMoves(extraMove);
    BuildBoard();

    // The new object is already in the member when Retire receives the old one.
    Runtime::Current().Retire(std::exchange(_clearConditionBoard, std::make_shared<ClearConditionBoard>()));
    _clearConditionBoard->SetModel(this, &model, &Gems(), &Ice());
    _magicToolList.lockList();
    Trace("GameEngine / Start() / Level: {}, Move : {}", levelData.gid, model.balls);

    // Only the first goal sets this number: goals of Ice and then Gem count the ice alone. The
    // counts need the finished board.
    const ClearType firstGoal = Missions.empty() ? ClearType::Length : Missions.front();
    if (firstGoal == ClearType::Gem) _level->clearMissionNum = Gems().getClearGemAmount();
    if (firstGoal == ClearType::Ice) _level->clearMissionNum = Ice().getIceAmount();
}

// These values live outside the level state, so a new level would otherwise inherit them.
void GameEngine::ResetSharedState() {
    auto& state = *GAME_STATE;
    state.COMBO = state.HOLD_ENGINE = 0;
    state.MAGIC_TOOL_ON = state.HARD_CURRENCY_ON = state.SHUFFLE_ON = false;
    state.ADDED_TURN = state.CONTINUE_ON = state.CONTINUED = false;
    Config->isKillerWhaleFlag = Config->isSuffleFlag = false;
    GLOBAL_QV->isTouchGem = 0;
    GLOBAL_QV->isWildGo = false;
    LeaveTutorial();
}

// With 20 balls, no shop bonus and an extraMove of 3, the counter shows 20 and then 23 a second
// later. The extra is added to the value of that moment, which keeps changes made meanwhile.
void GameEngine::GiveMoves(int extraMove) {
    RxCurMove().Set(_level->model.balls + (SHOP->EXTRA_TURN_ON ? SHOP::EXTRA_TURN_AMOUNT : 0));
    if (extraMove <= 0) return;
    After(Level(), Seconds(kSecondsBeforeExtraMoves),
          [this, extraMove] { RxCurMove().Set(RxCurMove().Value() + extraMove); });
}

void GameEngine::BuildBoard() {
    LevelState& level = *_level;
    const MapModel& map = level.model.map_data;
    // Reads the effects' library now, so that the first match does not have to.
    Destroy(t_util::LoadAnimatedSprite("effect"));

    level.background.CreateMap(map, _bgContainer);
    level.ice.createMap(map, _tileContainer);
    LogInfo("collectparam: {}", levelData.collect_param);
    // The gem container gets its factory before it creates the map.
    level.gems.SetCombineFactory(&level.combineFactory);
    level.gems.CreateMap(level.model, _tileContainer);
    level.obstacles.Init(&level.obstacleFactory, _tileContainer);
    level.obstacles.CreateMap(map);
    level.obstacleFactory.excute();
    FireGameEvent(InGameBoardSettingCompletedEvent{});
}

void GameEngine::BeginPlay() {
    IsInitializingLevel = false;
    GLOBAL_QV->bShowpopup = false;
    if (Flags->IsTutorial) OfferTutorial();
    // The first turn clears any run that the layout has brought along.
    _level->turn.comboGems = Gems().getGemAll();
    // The list of pieces has to be filled first, since a step takes it over and empties it.
    StartEngine();
}

}  // namespace glacet
