/// All that the engine knows of the level in play. It is made anew for each level, so nothing of a level that
/// was quit in mid-turn can reach the next. Only the engine's own source files include this.
#pragma once

#include <optional>

#include "board/engine/GameEngine.h"
#include "board/engine/GameSkipFinale.h"
#include "board/grid/GemContainer.h"
#include "board/grid/IceContainer.h"
#include "board/grid/ObstacleContainer.h"
#include "board/view/GameBackground.h"
#include "pieces/items/HardCurrencyItemFactory.h"
#include "pieces/obstacles/ObstacleObjectFactory.h"
#include "pieces/specials/CombineGemFactory.h"
#include "pieces/tools/MagicToolFactory.h"

namespace glacet {

struct LevelState {
    /// An empty board.
    explicit LevelState(GameEngine* engine)
        : gems(engine, &obstacles),
          combineFactory(&gems, engine, &ice),
          obstacleFactory(&gems, engine, &ice, &obstacles),
          toolFactory(&gems, engine, &ice, &obstacleFactory, &obstacles, &combineFactory),
          itemFactory(&gems, engine, &ice, &obstacleFactory, &obstacles, &combineFactory) {}

    GameModel model;
    GameBackground background;
    IceContainer ice;
    ObstacleContainer obstacles;
    GemContainer gems;
    CombineGemFactory combineFactory;
    ObstacleObjectFactory obstacleFactory;
    MagicToolFactory toolFactory;
    HardCurrencyItemFactory itemFactory;
    /// What there was to do of an ice or goal-piece goal.
    int clearMissionNum = 1;

    /// The finger, from when it comes down until it lifts.
    struct Press {
        Cell cell;
        /// It has made a move or used an item, and does no more.
        bool isSpent = false;
    } press;

    /// The piece that the next tap on a neighbour swaps.
    struct Pick {
        Cell cell;
        Handle<SceneObject> frame;
    } pick;

    struct Hint {
        bool isArmed = false;
        double secondsLeft = 0;
    } hint;

    struct Turn {
        static constexpr int kMostCascadesByChance = 50;
        static constexpr int kMostCascades = 2 * kMostCascadesByChance;
        /// In few colours, chance would keep a cascade or a finale going for ever. From here on, new gems
        /// avoid runs, and runs earn no special gem.
        [[nodiscard]] bool IsOverlong() const { return cascades > kMostCascadesByChance; }
        /// In two colours the pieces already on the board can line up anew after every fall, however
        /// calm the new ones are. From here on, the runs that the falls make stand until a move.
        [[nodiscard]] bool IsEndless() const { return cascades > kMostCascades; }

        /// The step runs.
        bool engineOn = false;
        /// Something has changed the board during this step.
        bool wasRestarted = false;
        bool startTurn = false;
        bool subTurn = false;
        bool isSwapping = false;
        bool obstacleProcessed = false;
        bool hasPlayedDropSound = false;
        /// Pairs of special gems sliding together.
        int checkingCombine = 0;
        /// Swaps, for a tutorial allows only one.
        int tutoTouchCnt = 0;
        int shuffles = 0;
        /// Effects that keep the board from the player, also once the turn has ended.
        int inputPauses = 0;
        /// Since the board was last the player's, so through all the turns of a finale.
        int cascades = 0;
        /// Pieces that have landed or outlived a hit, and may stand in a new run.
        GemList comboGems;
        Handle<SceneObject> shuffleText;
    } turn;

    /// What the step's scans for falling pieces found, so that the next ones look only where they must.
    struct Falls {
        /// The cells where a piece was left falling.
        CellBits fallingCells{};
        /// The columns that had no empty cell.
        ColumnBits fullColumns = 0;
    } falls;

    struct BringDown {
        int remainTurn = 0;
        bool isCreated = false;
        bool isChanceChecked = false;
    } bringDown;

    struct Failure {
        /// Waits for the turn to end.
        std::optional<GameEngine::FailType> pending;
        bool isReported = false;
    } failure;

    struct Finale {
        bool hasStarted = false;
        bool hasShownRemainMove = false;
        bool isClearingBoard = false;
        bool isPublished = false;
        /// A timer is running for the next step. There is never more than one.
        bool isNextDue = false;
        /// The finale was skipped below the first star, and ends at its judgement.
        bool isSkipDue = false;
        GameSkipFinale skip;
    } finale;

    struct Booster {
        BaseMagicTool* tool = nullptr;
        int iid = 0;
    } booster;

    struct PaidItem {
        BaseHardCurrencyItem* item = nullptr;
        int idx = 0;
        int taps = 0;
    } paidItem;
};

}  // namespace glacet
