/*
 * Runs the life of a level around the board's simulation: it builds and tears down the level's
 * state, starts turns, gates the player's input and keeps moves and score. All that belongs to one
 * level sits in `_level`, and delayed work is tied to the level's scope, which `Clear` ends before
 * it dismantles anything. `Update` places the board and reads touches, while `FixedUpdate`
 * advances the simulation as long as `engineOn` is set. `Init` supplies the audio service and the
 * catalogues.
 */
#include "board/engine/GameEngine.h"

#include <algorithm>

#include "board/data/GameState.h"
#include "board/data/HardCurrencyItemDataManager.h"
#include "board/data/ItemDataManager.h"
#include "board/engine/LevelState.h"
#include "board/view/ScoreDisplayManager.h"
#include "board/view/t_util.h"
#include "framework/app/GLOBAL_QV.h"
#include "framework/services/IAudioController.h"
#include "platform/core/Runtime.h"

namespace glacet {

// Leaves the engine as `Clear` does, with a fresh LevelState whose scope has already ended, so
// `_level` can be dereferenced before a level begins.
GameEngine::GameEngine()
    : _streams(std::make_shared<Streams>()), _clearConditionBoard(std::make_shared<ClearConditionBoard>()) {
    BeginLevelScope();
    _scope->End();
}

GameEngine::~GameEngine() = default;

void GameEngine::Configure(const Properties& properties) {
    _scoreDisplay = properties.OptionalRef<ScoreDisplayManager>("ScoreDisplay");
    _harDesTxt1 = properties.OptionalObject("harDesTxt1");
    _harDesTxt2 = properties.OptionalObject("harDesTxt2");
}

void GameEngine::Awake() {
    // Takes a child that the scene already has, and creates it otherwise, so both containers exist
    // after Awake.
    const auto container = [this](const char* name) {
        SceneObject* found = Object().Find(name);
        return found ? found : SceneObject::Create(name, &Object());
    };
    _bgContainer = container("BgContainer");
    _tileContainer = container("TileContainer");
    Object().KeepAcrossScenes();
}

void GameEngine::Init(IAudioController* audioController, const std::vector<Engine::ItemData>& itemDatas,
                      const std::vector<Engine::InGameItemData>& inGameItemDatas,
                      const std::vector<BlockData>& blockDatas) {
    // `std::exchange` installs the new streams before the old ones go to `Retire`, so the member
    // is not empty in between.
    Runtime::Current().Retire(std::exchange(_streams, std::make_shared<Streams>()));
    _audio = audioController;
    ItemDataManager::getInstance().LoadData(itemDatas);
    HardCurrencyItemDataManager::getInstance().LoadData(inGameItemDatas);
    GemDataManager::SetBlockData(blockDatas);
    _magicToolList.Init_List(itemDatas);
}

void GameEngine::BeginLevelScope() {
    // The engine's own code may be further up the stack, in the middle of the old level.
    Runtime::Current().Retire(std::exchange(_scope, std::make_shared<LevelScope>(this)));
    // Runs after the scope's exchange, so the new LevelState is built with the new scope already
    // in place.
    Runtime::Current().Retire(std::exchange(_level, std::make_shared<LevelState>(this)));
}

void GameEngine::Clear() {
    // First, so that nothing that is taken down can start anything.
    _scope->End();
    _level->gems.ClearGem();
    _level->ice.ClearGem();
    _level->obstacles.ClearGem();
    _level->background.Clear();
    // Walks a copy of the list, so that destroying a child cannot disturb the loop.
    for (SceneObject* sprite : std::vector(_tileContainer->Children())) sprite->Destroy();
    if (_scoreDisplay) _scoreDisplay->Clear();

    BeginLevelScope();
    // Ends the new scope at once: the engine holds clean state, but no level is running until
    // another scope begins.
    _scope->End();
    ResetSharedState();
    // Set after `ResetSharedState`, so that the reset cannot undo it.
    GAME_STATE->GAME_DESTORYED = true;
    IsInitializingLevel = false;
    _gameState = GameState::None;
}

void GameEngine::Update() {
    if (!HasLevel()) return;
    FollowBoardOrigin();
    ReadTouch();
}

// The hint counts down even while the engine is off; only `step` depends on `engineOn`.
void GameEngine::FixedUpdate() {
    if (!HasLevel()) return;
    CountDownHint();
    if (!_level->turn.engineOn) return;
    GAME_STATE->RUNNING_ENGINE = true;
    step();
}

// START_Y is measured from the top of the screen, but positions grow upwards. With a height of 960
// and a START_Y of 100, the origin lies at y = 860. It is worked out in each Update, so changed
// settings take effect at once.
void GameEngine::FollowBoardOrigin() {
    const Vec3 origin{Config->START_X, CONST_VALUE->Screen_height - Config->START_Y, 0};
    _bgContainer->transform.position = origin;
    _tileContainer->transform.position = origin;
}

// Only sets flags; the first `step` comes with the next FixedUpdate.
void GameEngine::StartEngine() {
    if (!HasLevel()) return;
    removeHint();
    _level->turn.engineOn = true;
    _level->turn.wasRestarted = true;
    SetStartTurn(true);
    _magicToolList.lockList();
}

Hold GameEngine::HoldTurn() const {
    return {Level(), GAME_STATE->HOLD_ENGINE};
}

void GameEngine::HoldTurnFor(double seconds, std::function<void()> callback) {
    // The hold is taken while the lambda is built, so it counts from the call and not from the
    // timer. It is released before the callback, and the engine starts after both. An empty
    // callback is allowed.
    After(Level(), Seconds(seconds), [this, callback = std::move(callback), hold = HoldTurn()]() mutable {
        hold.Release();
        if (callback) callback();
        StartEngine();
    });
}

bool GameEngine::IsTurnOpen() const {
    return _level->turn.engineOn || _level->turn.isSwapping || GAME_STATE->SHUFFLE_ON;
}

// Dereferences the level's state, so it relies on `_level` being set, not on a level running. With
// no moves left the answer is no.
bool GameEngine::IsWaitingForTap() const {
    return _gameState == GameState::Running && !IsInitializingLevel && !IsTurnOpen() &&
           GAME_STATE->HOLD_ENGINE == 0 && !GLOBAL_QV->isWildGo && RxCurMove().Value() > 0;
}

// Touches only Running, so a level that has ended, or has not begun, cannot slip into Idle and be
// resumed.
void GameEngine::PauseInput() {
    if (_gameState == GameState::Running) _gameState = GameState::Idle;
}

void GameEngine::ResumeInput() {
    if (_gameState == GameState::Idle && !IsTurnOpen() && !_level->finale.hasStarted &&
        _level->turn.inputPauses == 0)
        _gameState = GameState::Running;
}

// The counter lets pauses overlap. Of two started together for 1 and 3 seconds, the first to end
// brings it from 2 to 1 and `ResumeInput` refuses; the second brings it to 0 and input returns.
// The callback must not be empty, since it is called untested.
void GameEngine::PauseInputFor(double seconds, std::function<void()> callback) {
    PauseInput();
    ++_level->turn.inputPauses;
    After(Level(), Seconds(seconds), [this, callback = std::move(callback)] {
        --_level->turn.inputPauses;
        callback();
        ResumeInput();
    });
}

bool GameEngine::SubTurn() const {
    return _level->turn.subTurn;
}

void GameEngine::SetSubTurn(bool value) {
    // Traced before the assignment, while the old value can still be read.
    Trace("Change SubTurn {} -> {}", BoolText(SubTurn()), BoolText(value));
    _level->turn.subTurn = value;
}

bool GameEngine::StartTurn() const {
    return _level->turn.startTurn;
}

void GameEngine::SetStartTurn(bool value) {
    Trace("Change StartTurn {}->{}", BoolText(StartTurn()), BoolText(value));
    _level->turn.startTurn = value;
}

// Stops at 0, so a surplus call cannot make the count negative.
void GameEngine::TakeMove() {
    if (HasLevel()) RxCurMove().Set(std::max(RxCurMove().Value() - 1, 0));
}

void GameEngine::SetTotalScore(const BaseGem* gem, int add, std::string_view type) {
    // The score of a published clear is final, whatever effects are still playing.
    if (!HasLevel() || _level->finale.isPublished) return;
    // The gem and the type serve the display alone; the total grows even without one.
    if (_scoreDisplay) _scoreDisplay->ShowScore(gem, add, type);
    RxCurScore().Set(RxCurScore().Value() + add);
}

// Grows in a straight line with the combo: were SCORE_COMBO 10, then 60 points at a combo of 3
// would give 90. A combo of 0 adds nothing.
int GameEngine::WithCombo(int points) {
    return points + Config::SCORE_COMBO * GAME_STATE->COMBO;
}

float GameEngine::GetCurrentProgress() const {
    if (!HasLevel()) return 0;
    // Only the first mission decides what is counted: ice if it is an ice mission, gems otherwise.
    const bool isIce = !Missions.empty() && Missions.front() == ClearType::Ice;
    const int left = isIce ? Ice().getIceAmount() : Gems().getClearGemAmount();
    // With a target of 20 and 5 left, the progress is 1 - 0.25 = 0.75. A target of 0 is raised to
    // 1 to avoid dividing by zero, and more left than the target gives 0, not a negative share.
    const float shareLeft =
        static_cast<float>(left) / static_cast<float>(std::max(_level->clearMissionNum, 1));
    return std::max(1 - shareLeft, 0.0f);
}

// Points into the current LevelState, so fetch it anew after a level change and do not store it.
const GameModel* GameEngine::getModel() const {
    return HasLevel() ? &_level->model : nullptr;
}

GemContainer& GameEngine::Gems() const {
    return _level->gems;
}

IceContainer& GameEngine::Ice() const {
    return _level->ice;
}

ObstacleContainer& GameEngine::Obstacles() const {
    return _level->obstacles;
}

// Silent without a level, so effects that outlast it make no noise.
void GameEngine::PlaySound(std::string_view name) const {
    if (_audio && HasLevel()) _audio->Play(name);
}

void GameEngine::addObstacle(BaseObstacleObject* obstacle) {
    _level->obstacleFactory.addObstacle(obstacle);
}

void GameEngine::obstacleReEvent() {
    _level->obstacleFactory.dropped();
}

// Destroys the object; nothing is kept for reuse.
void GameEngine::PoolReturn(SceneObject* object) {
    Destroy(object);
}

// The enum's value is the index, so the names must follow its order, counted from 0. The views
// refer to literals and outlive the local array.
std::string_view ToString(GameEngine::GameState state) {
    constexpr std::array kNames{"None", "Running", "Idle", "End"};
    return kNames[static_cast<std::size_t>(state)];
}

// Has no None, so Running is index 0 here but 1 for GameState.
std::string_view ToString(GameEngine::ItemState state) {
    constexpr std::array kNames{"Running", "Idle", "End"};
    return kNames[static_cast<std::size_t>(state)];
}

std::string_view ToString(GameEngine::FailType type) {
    constexpr std::array kNames{"None", "FailBomb", "FailMove", "FailSwitch", "FailScore"};
    return kNames[static_cast<std::size_t>(type)];
}

}  // namespace glacet
