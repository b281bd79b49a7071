/// Plays one level at a time: takes the taps, resolves the turns, and tells the screens how the level stands.
///
/// A turn runs from `StartEngine` until nothing moves and no `Hold` is left. Whatever changes the board calls
/// `StartEngine`; whatever the turn has to wait for keeps a `Hold`.
///
/// One engine serves the whole run. All that belongs to a level is made by `LoadLevel` and ended by `Clear`.
/// It makes its pieces through the factories of `pieces/`, and shares the flags of `GLOBAL_QV` with the
/// screens. The rest of the app it uses only where it is there: the UI manager, to ignore taps while a popup
/// is open; the advertising facade, to ignore them under a full-screen advertisement; the event bus, for the
/// board's and the analytics' events; and the tutorial screen. Added to a bare scene object, with none of
/// these, it plays a level without floating scores.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "board/data/ClearConditionBoard.h"
#include "board/data/LevelData.h"
#include "board/engine/Hold.h"
#include "board/engine/IEngineLog.h"
#include "board/engine/LevelScope.h"
#include "board/grid/Cell.h"
#include "board/view/MagicToolList.h"
#include "platform/core/Math.h"
#include "platform/reactive/Observable.h"
#include "platform/scene/Component.h"

namespace glacet {

class BaseGem;
class BaseObstacleObject;
class IAudioController;
class ObstacleContainer;
class ScoreDisplayManager;
struct BlockData;
struct LevelState;
struct ScriptedStep;
struct Swap;
namespace Engine {
struct InGameItemData;
struct ItemData;
}  // namespace Engine

using GemList = std::vector<BaseGem*>;

class GameEngine final : public Component {
public:
    enum class GameState {
        /// There is no level.
        None,
        /// The board is the player's.
        Running,
        /// A move or an effect is being resolved.
        Idle,
        /// The level has been judged.
        End
    };
    enum class ItemState { Running, Idle, End };
    enum class FailType { None, FailBomb, FailMove, FailSwitch, FailScore };

    struct GameClearInfo {
        int Level = 0;
        int Move = 0;
        int Score = 0;
    };

    struct Switches {
        /// Shows the hidden rows, shortens countdowns, and makes every paid item usable.
        bool IsDebugMode = false;
        bool IsTutorial = true;
    };
    static inline RuntimeLocal<Switches> Flags;

    static constexpr std::string_view kTemplate = "Prefabs/Engine/GameEngine";

    GameEngine();
    ~GameEngine() override;
    void Configure(const Properties& properties) override;

    // For the play state (GameEngine.cpp, GameEngineLoading.cpp).

    /// Makes the streams anew: subscribe after this. Without an audio controller the engine is silent.
    void Init(IAudioController* audioController, const std::vector<Engine::ItemData>& itemDatas,
              const std::vector<Engine::InGameItemData>& inGameItemDatas,
              const std::vector<BlockData>& blockDatas);
    /// The caller runs the routine, which builds the board before its first wait and ends with the level.
    /// `collectColors` are those drawn ahead for the collect goal (`GemContainer::DrawCollectColors`).
    Routine LoadLevel(LevelData level, int extraMove, std::vector<std::string> collectColors = {});
    /// Why the last level was refused, if it was. Known as soon as its routine has been started.
    [[nodiscard]] const std::optional<std::string>& Refusal() const { return _refusal; }
    void Clear();

    std::shared_ptr<IEngineLog> Log;

    // For the screens.

    [[nodiscard]] ReactiveProperty<int>& RxCurMove() const { return _streams->curMove; }
    [[nodiscard]] ReactiveProperty<int>& RxCurScore() const { return _streams->curScore; }
    [[nodiscard]] Subject<GoalList>& RxStartGame() const { return _streams->startGame; }
    [[nodiscard]] Subject<GoalList>& RxClearCondion() const { return _streams->clearCondition; }
    [[nodiscard]] Observable<GameClearInfo>& RxClearGame() const { return _streams->clearGame; }
    /// The booster's id.
    [[nodiscard]] Observable<int>& RxUsedMagicItem() const { return _streams->usedMagicItem; }
    /// The paid item's id, at its first tap.
    [[nodiscard]] Observable<int>& RxUsedInGameItem() const { return _streams->usedInGameItem; }
    [[nodiscard]] Observable<bool>& RxFinaleStarted() const { return _streams->finaleStarted; }
    [[nodiscard]] Observable<bool>& RxFinaleEnded() const { return _streams->finaleEnded; }

    /// The level has failed, and may be continued.
    Action<FailType> onContinue;
    /// A booster was armed.
    Action<int> OnTryMagicItem;
    /// A paid item was armed (`Running`) or has finished (`End`).
    Event<ItemState, int> onTryInGameItem;

    [[nodiscard]] GameState State() const { return _gameState; }
    /// Whether the board is at rest and a tap on it would count, popups and ads aside.
    [[nodiscard]] bool IsWaitingForTap() const;
    /// Null while there is no level.
    [[nodiscard]] const GameModel* getModel() const;
    [[nodiscard]] const ClearConditionBoard& clearConditionBoard() const { return *_clearConditionBoard; }
    /// How much of an ice or goal-piece goal is done, from 0 to 1.
    [[nodiscard]] float GetCurrentProgress() const;

    LevelData levelData;
    int CurGameLevel = 0;
    std::vector<ClearType> Missions;
    /// How often this level has failed so far.
    int FailedCount = 0;
    bool IsInitializingLevel = false;
    /// Where a killer whale's countdown starts.
    int bomb_turn = 10;

    void AddTurn(int amount);
    void ContinueGame(int moveCount);
    /// Ends the level as the finale would: with the first star reached, a clear at once with an estimate of
    /// the score; below it, at the finale's judgement once its special gems have gone off. Only a running
    /// finale can be skipped.
    void SkipFinale();
    void RunInGameMagicItem(int iid);
    void CancelMagicItem();
    void RunInGameItem(int idx);
    void CancelInGameItem();

    // For whoever looks at the board. Between levels these are empty.

    [[nodiscard]] GemContainer& Gems() const;
    [[nodiscard]] IceContainer& Ice() const;
    [[nodiscard]] ObstacleContainer& Obstacles() const;

    // For the pieces.

    /// Makes and owns the level's objects, and is the outer owner of each.
    [[nodiscard]] LevelScope* Level() const { return _scope.get(); }
    /// The parent of the level's sprites.
    [[nodiscard]] SceneObject* TileContainer() const { return _tileContainer; }
    void PlaySound(std::string_view name) const;
    template <class... Args>
    void Trace(fmt::format_string<Args...> format, Args&&... args) const {
        if (Log) Log->ShowFormat(format, std::forward<Args>(args)...);
    }

    void StartEngine();
    /// The turn does not end, and no tap is taken, while the hold exists.
    [[nodiscard]] Hold HoldTurn() const;
    /// Holds the turn for that long, then runs `callback` and restarts the engine.
    void HoldTurnFor(double seconds, std::function<void()> callback = {});
    /// Makes the state `Idle` while an effect plays outside a turn, and `Running` again. Neither overrides
    /// the end of the level, nor does the second cut into a turn.
    void PauseInput();
    void ResumeInput();
    /// Pauses the input for that long, also past the end of the turn that is under way, then runs
    /// `callback`. The turn is not held: it ends, and is judged, meanwhile.
    void PauseInputFor(double seconds, std::function<void()> callback);
    /// Ends a turn in which nothing is left to do.
    void justStopEngine();
    /// Judges the level. A failure in the middle of a turn is reported, once, when the turn ends.
    void EndGame(FailType failResult);
    void ShowContinue(FailType reason);

    /// A move is being resolved, so the obstacles take their turn.
    [[nodiscard]] bool SubTurn() const;
    [[nodiscard]] bool StartTurn() const;
    /// Takes one of the moves left, if there is one.
    void TakeMove();
    /// With a colour as `type`, the points also float up from the piece.
    void SetTotalScore(const BaseGem* gem, int add, std::string_view type);
    /// What a piece is worth at this depth of the cascade.
    [[nodiscard]] static int WithCombo(int points);

    /// Hits each piece once, pops it, and scores the lot. The engine is running afterwards.
    void destroyGems(GemList bucket, bool special);
    /// Removes the runs through those pieces, each as a cascade. True if there was one.
    bool checkCombo(GemList gems);
    /// Starts merging two single special gems, unless one of them is not free to.
    bool checkingCombine(BaseGem* gem, BaseGem* gem2);
    void addCollect(const BaseGem* gem);
    void updateBreakingGem(const BaseGem* gem);
    void updateBottomOil(const BaseGem* gem);
    /// Delivers a bring-down piece that has arrived above a destination.
    void CheckBringDown(BaseGem* gem);

    void addObstacle(BaseObstacleObject* obstacle);
    /// Tells the obstacles that pieces have moved.
    void obstacleReEvent();
    void removeHint();
    void startHint();
    /// Shows the cross over a piece that the armed item cannot take, and takes no tap meanwhile.
    void ShowRefusal(const BaseGem* gem);
    /// The whirlwind's shuffle; with `move` it costs one.
    void shuffle(bool move, bool fromItem);
    /// Removes the marks of aiming an item.
    void DestroyToolAniObject();
    void activeButtton() { _magicToolList.activeList(); }
    static void PoolReturn(SceneObject* object);

private:
    struct Streams {
        ReactiveProperty<int> curMove;
        ReactiveProperty<int> curScore;
        Subject<GoalList> startGame;
        Subject<GoalList> clearCondition;
        Subject<GameClearInfo> clearGame;
        Subject<int> usedMagicItem;
        Subject<int> usedInGameItem;
        Subject<bool> finaleStarted;
        Subject<bool> finaleEnded;
    };
    struct MergeTally;

    // GameEngine.cpp
    void Awake() override;
    void Update() override;
    void FixedUpdate() override;
    [[nodiscard]] bool HasLevel() const { return _scope->IsAlive(); }
    [[nodiscard]] bool IsTurnOpen() const;
    void BeginLevelScope();
    void FollowBoardOrigin();
    void SetSubTurn(bool value);
    void SetStartTurn(bool value);

    // GameEngineLoading.cpp
    void SetUpLevel(int extraMove, std::vector<std::string> collectColors);
    void ResetSharedState();
    void GiveMoves(int extraMove);
    void BuildBoard();
    void BeginPlay();

    // GameEngineInput.cpp
    void ReadTouch();
    [[nodiscard]] Cell DraggedCell(Vec2 position) const;
    void OnPressGem(Cell cell);
    bool FireCompoundGem(BaseGem* gem);
    void PickOrSwap(BaseGem* gem);
    void ForgetPick();
    static bool isAdjacent(Cell a, Cell b);
    bool SwapGems(Swap swap, bool isUndo);
    void CompleteSwap(Swap swap, BaseGem* first, BaseGem* second, bool isUndo);
    bool FireWildcard(BaseGem* wildcard, const BaseGem* partner);
    void SpendMove();

    // GameEngineHint.cpp
    void CountDownHint();
    void ShowHint();
    void HintSwap(Swap swap);

    // GameEngineMatching.cpp
    void RemoveGems(Cell cell);
    bool MakeSpecialGem(BaseGem* start, const GemList& run, int rowLen, int colLen);
    void Merge(BaseGem* anchor, const GemList& run);
    void MergePiece(BaseGem* gem, const BaseGem* anchor, MergeTally& tally);
    void popGem(BaseGem* gem, bool special, bool combine);
    void StartPop(BaseGem* gem, bool special);
    void OnPopComplete(BaseGem* gem);
    void CompleteCombine(BaseGem* gem, BaseGem* gem2);

    // GameEngineStep.cpp
    void step();
    void DownGem();
    void StartFall(BaseGem* gem, Cell to);
    /// Moves a falling piece on by a step, and takes its touchdown and its landing in hand.
    void StepFall(BaseGem* gem);
    bool MoveGems();
    bool createNewGem();
    void SettleBoard();
    void movingEnd(BaseGem* gem, int row, int col);
    void playDropSound(int row);
    void SpawnBringDown(int col);
    bool canSpawnBringDownObject();

    // GameEngineTurn.cpp
    void stopEngine(bool moved);
    void CountBringDownTurn();
    /// False if there is no move, and a shuffle has begun or the level has failed.
    bool CheckNextMove();
    void BeginShuffle();
    void ShowShuffleBanner();
    void CompleteShuffle();
    void HandBoardBack();
    void ReportFailure(FailType reason);
    void SetMove(bool isSpent);

    // GameEngineFinale.cpp
    void checkClearArea();
    double ShineIceCells();
    void ContinueFinaleAfter(double seconds, void (GameEngine::*next)());
    Routine RunFinaleStep(double seconds, void (GameEngine::*next)());
    void PlayFinale();
    void JudgeClear();
    void FailOnScore();
    void setEndGame();
    void ShowRemainMove();
    void PopForRemainingMove(BaseGem* gem);
    void ClearGems();
    void showClearDisplay();
    void PublishSkippedClear();

    // GameEngineItems.cpp
    [[nodiscard]] bool CanArmItem() const;
    void SelectMagicTool(int iid);
    void UseMagicTool(Cell cell);
    void onHardCurrencyItemSelect(int iid);
    void UseInGameItem(Cell cell);
    void ApproveInGameItem();

    // GameEngineTutorial.cpp
    void OfferTutorial() const;
    static void NextTutorial();
    static void LeaveTutorial();
    void ReadTutorialTouch(Vec2 position);
    void DismissStep(Cell cell);
    void OnPressGemFirst(Cell cell);
    /// False while the step has more to wait for.
    bool PerformStep(const ScriptedStep& step, BaseGem* gem);
    void CompleteStep(const ScriptedStep& step);
    void CheckSwapStep();

    std::shared_ptr<Streams> _streams;
    /// Neither is ever null: between levels they are an ended scope and an empty board.
    std::shared_ptr<LevelScope> _scope;
    std::shared_ptr<LevelState> _level;
    std::shared_ptr<ClearConditionBoard> _clearConditionBoard;
    MagicToolList _magicToolList;
    GameState _gameState = GameState::None;
    std::optional<std::string> _refusal;

    IAudioController* _audio = nullptr;
    ScoreDisplayManager* _scoreDisplay = nullptr;
    SceneObject* _bgContainer = nullptr;
    SceneObject* _tileContainer = nullptr;
    /// What to do with a paid item, before and after its first tap.
    SceneObject* _harDesTxt1 = nullptr;
    SceneObject* _harDesTxt2 = nullptr;

    // Each of these happens once in the engine's life, not once a level.
    bool _init = true;
    bool _clearAreaChecked = false;
    /// Moves have been added, so the player needs no warning that few are left.
    bool _added = false;
};

std::string_view ToString(GameEngine::GameState state);
std::string_view ToString(GameEngine::ItemState state);
std::string_view ToString(GameEngine::FailType type);

}  // namespace glacet
