/*
 * Uses the paid items on small boards and checks which pieces each one takes, refuses or moves. A
 * test loads a picture, arms an item and taps; a refused tap leaves the item armed, so the next
 * tap still belongs to it. The fixture listens for the analytics event and for the engine's end of
 * an item, and the tests compare the lists that these fill. Both lists grow throughout a test, so
 * `ExpectUsedOnce` suits only a test that completes a single use.
 */
#include "board/data/HardCurrencyItemDataManager.h"
#include "board/data/Shop.h"
#include "framework/app/AnalyticsEvents.h"
#include "framework/app/GLOBAL_QV.h"
#include "framework/app/GameEventManager.h"
#include "pieces/PiecesTest.h"
#include "platform/inject/Container.h"

namespace glacet {
namespace {

using namespace GEM_TYPE;

class PaidItemTest : public PiecesTest {
protected:
    PaidItemTest() {
        Container::Current().BindSingle<GameEventManager, IGameEventManager>();
        Inject<IGameEventManager>().RegisterEvent<IngameBoosterUsedEvent>(
            this, [this](const IngameBoosterUsedEvent& event) { reported.push_back(event.ItemID); });
        engine->onTryInGameItem.Add(this, [this](GameEngine::ItemState state, int item) {
            if (state == GameEngine::ItemState::End) ended.push_back(item);
        });
    }

    void TapAndSettle(Cell cell) {
        Tap(cell);
        Settle();
    }

    // The whole lists are compared, so a second report or an earlier end fails too. The 20 moves
    // are those that the level began with: an item costs none.
    void ExpectUsedOnce(int item, const std::string& name) {
        EXPECT_EQ(reported, std::vector{name});
        EXPECT_EQ(ended, std::vector{item});
        EXPECT_FALSE(GAME_STATE->HARD_CURRENCY_ON);
        EXPECT_EQ(Moves(), 20);
    }

    void ExpectStillArmed() const {
        EXPECT_TRUE(GAME_STATE->HARD_CURRENCY_ON);
        EXPECT_TRUE(reported.empty());
    }

    std::vector<std::string> reported;
    std::vector<int> ended;
};

TEST_F(PaidItemTest, TheHammerRefusesAWildcardAndSmashesAGem) {
    Load("* ? r");
    Remember();
    Use(kHammer, {15, 0});
    ExpectStillArmed();

    TapAndSettle({15, 2});
    EXPECT_EQ(Gone(), Draw([](Cell cell) { return cell == Cell{15, 2}; }));
    EXPECT_EQ(Score(), Config::SCORE_BASIC);
    ExpectUsedOnce(kHammer, "Hammer");
}

TEST_F(PaidItemTest, TheHammerAndTheNetRemoveAnObstacleWithOrWithoutItsPiece) {
    // The first nine marks go together with their piece; the four added in the loop leave it in
    // place, free and with health 1.
    const std::string takingTheirPiece = "RTNUPHSKO";
    for (const int item : {kHammer, kNet}) {
        for (const char mark : takingTheirPiece + "WJIL") {
            SCOPED_TRACE(testing::Message() << "item " << item << " on " << mark);
            // The row beneath keeps puffer fish and urchins off the bottom, where they would leave
            // unaided. Four layers show that one use takes a rock whole.
            Load(std::string(1, mark) + (mark == 'R' ? "4" : "") + "\n ?");
            const BaseGem* gem = GemAt({14, 0});
            Use(item, {14, 0});

            EXPECT_EQ(CellsWith("").size(), kVisibleCells.size());
            EXPECT_EQ(gem->isDestroy, takingTheirPiece.find(mark) != std::string::npos);
            EXPECT_TRUE(gem->isDestroy || (gem->switchable && gem->canPop && gem->health == 1));
        }
    }
}

TEST_F(PaidItemTest, TheHammerAndTheNetTakeFromAWeedCoveredGemOnlyThePointThatTheWeedLent) {
    for (const int item : {kHammer, kNet}) {
        for (const int health : {1, 2, 3}) {
            SCOPED_TRACE(testing::Message() << "item " << item << " on health " << health);
            Load(fmt::format("r{}W", health));
            const BaseGem* gem = GemAt({15, 0});
            Use(item, {15, 0});

            EXPECT_EQ(ObstacleAt({15, 0}), "");
            // For r2W the gem must end at 2; an item that hit the gem as well would leave 1.
            EXPECT_EQ(gem->health, health);
        }
    }
}

TEST_F(PaidItemTest, AnItemFindsAnObstacleThatHasBeenSwapped) {
    Load("r r gJ r");
    Play({15, 2}, {15, 3});
    Use(kNet, {15, 3});
    EXPECT_FALSE(Sprite("O_Jellyfish"));
}

TEST_F(PaidItemTest, TheNetRefusesFreeGemsAndSewersAndCatchesAStarfish) {
    Load("r ? D ? F");
    // The starfish in column 4 keeps the net armed through both refusals. With nothing to catch on
    // the board, the first tap would put it down.
    Use(kNet, {15, 0});
    TapAndSettle({15, 2});
    ExpectStillArmed();

    TapAndSettle({15, 4});
    EXPECT_TRUE(GemAt({15, 4})->switchable);
    EXPECT_FALSE(Sprite("O_Starfish"));
    ExpectUsedOnce(kNet, "Net");
}

TEST_F(PaidItemTest, TheWhirlwindShuffles) {
    Load("r");
    const GemList before = engine->Gems().getGemAll();
    Use(kWhirlwind, {12, 3});
    EXPECT_NE(engine->Gems().getGemAll(), before);
    ExpectUsedOnce(kWhirlwind, "Whirlwind");
}

TEST_F(PaidItemTest, TheDropperGivesItsColourOnlyToAColourSourceAndTheRunGoes) {
    Load("r r g ? b++ ? bF r");
    const BaseGem* target = GemAt({15, 2});
    // The first tap picks up red from column 7. Column 0 is red already, column 4 is a compound
    // and column 6 is under a starfish, so none of them takes it.
    Use(kDropper, {15, 7});
    for (const int col : {0, 4, 6}) TapAndSettle({15, col});
    ExpectStillArmed();
    EXPECT_EQ(ColorAt({15, 6}), NORMAL_BLUE);

    TapAndSettle({15, 2});
    EXPECT_TRUE(target->isDestroy);
    ExpectUsedOnce(kDropper, "Dropper");
}

TEST_F(PaidItemTest, TheUfoSwapsTwoFreePiecesAndTheirRunGoes) {
    Load("r r g ? W ? r");
    const BaseGem* green = GemAt({15, 2});
    const BaseGem* red = GemAt({15, 6});
    // The first tap chooses the green gem. Neither that gem again nor the weed-covered piece will
    // do as its partner; the red one from column 6 then completes columns 0 to 2.
    Use(kUfo, {15, 2});
    TapAndSettle({15, 2});
    TapAndSettle({15, 4});
    ExpectStillArmed();

    TapAndSettle({15, 6});
    EXPECT_EQ(GemAt({15, 6}), green);
    EXPECT_TRUE(red->isDestroy);
    ExpectUsedOnce(kUfo, "UFO");
}

TEST_F(PaidItemTest, AnItemThatIsUnknownLockedOrNotOwnedIsNotArmed) {
    Load("r");
    HardCurrencyItemDataManager::getInstance().getModel(SHOP::INGAME_HAMMER)->count = 0;
    GLOBAL_QV->max_level =
        HardCurrencyItemDataManager::getInstance().getModel(SHOP::INGAME_UFO)->unlock_level - 1;
    // 0 is no item, the hammer's count is 0, and the UFO unlocks one level above the highest
    // reached.
    for (const int item : {0, kHammer, kUfo}) {
        engine->RunInGameItem(item);
        EXPECT_FALSE(GAME_STATE->HARD_CURRENCY_ON) << item;
    }
}

TEST_F(PaidItemTest, AnItemThatNoPieceTakesIsPutDownUnchargedAtItsFirstTap) {
    int charges = 0;
    engine->RxUsedInGameItem().Subscribe(this, [&](int) { ++charges; });
    Load("r ? D");
    Use(kNet, {15, 0});
    EXPECT_FALSE(GAME_STATE->HARD_CURRENCY_ON);
    EXPECT_EQ(ended, std::vector{kNet});
    EXPECT_EQ(charges, 0);
}

}  // namespace
}  // namespace glacet
