/*
 * Tests how boosters and in-game items are armed, used and cancelled on the board. The fixture
 * listens to the engine's callbacks and writes each into story in order, so a test can check both
 * what happened and what did not. Arming dims some of the gems, which AlphaAt reads, and a Tap
 * then uses the armed tool or is ignored. A short board is laid out along the bottom, so its last
 * line is row 15.
 */
#include <gmock/gmock.h>

#include "board/data/GameState.h"
#include "board/data/GemType.h"
#include "framework/app/GLOBAL_QV.h"
#include "platform/render/SpriteRenderer.h"
#include "support/BoardTest.h"

namespace glacet {
namespace {

using testing::ElementsAre;

// Boosters and items are numbered separately: kRowPick and kHammer are both 2 and differ by the
// method they are passed to.
constexpr int kRowPick = 2;
constexpr int kUfo = 1;
constexpr int kHammer = 2;

class BoardArming : public BoardTest {
protected:
    BoardArming() {
        // The label is captured by value, because the returned callback outlives the call that
        // made it.
        const auto note = [this](std::string what) {
            return [=, this](int id) { story.push_back(what + std::to_string(id)); };
        };
        engine->OnTryMagicItem = {this, note("armed booster ")};
        engine->RxUsedMagicItem().Subscribe(this, note("used booster "));
        engine->RxUsedInGameItem().Subscribe(this, note("used item "));
        engine->onTryInGameItem.Add(this, [this](GameEngine::ItemState state, int id) {
            story.push_back(fmt::format("{} item {}", ToString(state), id));
        });
    }

    // Dimming is gradual, so the alpha is read after 0.4 seconds. An alpha below 1 means dimmed,
    // and exactly 1 means fully restored.
    float AlphaAt(Cell cell) {
        RunFor(0.4);
        return GemAt(cell)->skin()->GetComponent<SpriteRenderer>()->color.a;
    }

    std::vector<std::string> story;
};

TEST_F(BoardArming, ABoosterStaysArmedOverAnObstacleAndIsUsedOnceWithoutAMove) {
    Load("gW \n r b");
    // With the first booster armed, a second booster and an item are both ignored, so story holds
    // a single armed entry.
    engine->RunInGameMagicItem(kRowPick);
    engine->RunInGameMagicItem(1);
    engine->RunInGameItem(kHammer);
    // The obstacle at {14, 0} can't be picked: the board stays idle and the booster stays armed
    // for the next tap.
    Tap({14, 0});
    EXPECT_EQ(engine->State(), GameState::Idle);
    Settle();
    // This tap clears the whole row, including the blue gem at {15, 1} that was not tapped. The
    // tap after it finds nothing armed, and the move count stays at 20.
    Tap({15, 0});
    Settle();
    Tap({12, 0});
    EXPECT_THAT(story, ElementsAre("armed booster 2", "used booster 2"));
    EXPECT_EQ(CountOf(GEM_TYPE::NORMAL_BLUE), 0);
    EXPECT_EQ(Moves(), 20);
}

TEST_F(BoardArming, CancellingRestoresTheBoardButNotOnceAnItemHasBeenTapped) {
    Load("gW r b");
    engine->RunInGameMagicItem(kRowPick);
    EXPECT_LT(AlphaAt({15, 0}), 1);
    engine->CancelMagicItem();
    EXPECT_EQ(AlphaAt({15, 0}), 1);

    engine->RunInGameItem(kUfo);
    EXPECT_LT(AlphaAt({15, 1}), 1);
    engine->CancelInGameItem();
    EXPECT_EQ(AlphaAt({15, 1}), 1);

    // This item takes two taps. After the first, cancelling has no effect, so the second tap
    // completes it and {15, 1} ends up blue like the gem at {15, 2}.
    engine->RunInGameItem(kUfo);
    Tap({15, 1});
    engine->CancelInGameItem();
    Tap({15, 2});
    Settle();
    EXPECT_EQ(CodeAt({15, 1}), GEM_TYPE::NORMAL_BLUE);
    // The item is announced each time it is armed, so the cancelled try accounts for the first
    // Running entry. Cancelling itself adds nothing to the story.
    EXPECT_THAT(story, ElementsAre("armed booster 2", "Running item 1", "Running item 1", "used item 1",
                                   "End item 1"));
}

TEST_F(BoardArming, AGemThatABoosterUncoversDoesNotStayDim) {
    Load("* ? gW \n ? \n g| r");
    // The gem is held by pointer, and its cell is asked for again after the board has settled,
    // because it may have fallen from {13, 2} by then.
    const BaseGem* gem = GemAt({13, 2});
    engine->RunInGameMagicItem(kRowPick);
    EXPECT_LT(AlphaAt(gem->GridCell()), 1);
    Tap({15, 1});
    Settle();
    EXPECT_EQ(AlphaAt(gem->GridCell()), 1);
}

// Each call is refused for its own reason: an unknown booster, an item with id 0, the hammer while
// max_level is 1, and a booster during a swap. The swap turns r r g r into r r r g, a match, and
// Settle isn't called, so the turn is still running when the last booster is tried.
TEST_F(BoardArming, NothingIsArmedThatIsUnknownLockedOrComesInMidTurn) {
    Load("r r g r");
    engine->RunInGameMagicItem(77);
    engine->RunInGameItem(0);
    GLOBAL_QV->max_level = 1;
    engine->RunInGameItem(kHammer);
    BeginSwap({15, 3}, {15, 2});
    engine->RunInGameMagicItem(kRowPick);
    EXPECT_FALSE(GAME_STATE->MAGIC_TOOL_ON || GAME_STATE->HARD_CURRENCY_ON);
    EXPECT_THAT(story, testing::IsEmpty());
}

}  // namespace
}  // namespace glacet
