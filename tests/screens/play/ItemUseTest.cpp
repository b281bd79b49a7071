/*
 * Plays levels through the driver and checks when boosters, items from the player's stock and the
 * booster earned by an advertisement are charged, cancelled or made to wait. A test launches at a
 * level, presses a slot and taps the board, then compares the gems, the number owned and the
 * requests sent. Pressing a slot usually opens the RunItem popup, and the tap on the board is what
 * uses the tool. Scripts wait for "ready" before they rely on a settled board.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "board/data/GameState.h"
#include "board/data/GemType.h"
#include "board/grid/Cell.h"
#include "bot/Pupil.h"
#include "drive/Driver.h"
#include "framework/app/CoreServices.h"
#include "platform/net/HttpClient.h"
#include "platform/scene/Scene.h"
#include "platform/storage/Files.h"
#include "platform/ui/Text.h"
#include "server/player/DataMgr.h"
#include "support/JourneyScript.h"
#include "support/LevelJourneyTest.h"

namespace glacet {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// These are the item ids sent to the backend, not places on the screen: InGameItem_1 is the hammer
// with id 2, InGameItem_2 the whirlwind with 3 and InGameItem_3 the dropper with 5.
constexpr int kHammer = 2;
constexpr int kWhirlwind = 3;
constexpr int kDropper = 5;

class ItemUseTest : public LevelJourneyTest {
protected:
    // Reads the client's own count, which falls only once the reply to the use has arrived.
    static int Owned(int iid) { return CoreServices::Data()->GetInGameItemCnt(iid); }

    /// Taps the first plain gem that is not of `otherThan`, and gives its colour.
    static std::string TapGem(const std::string& otherThan = {}) {
        const Json cells = StateAt("/board/cells");
        for (const Cell cell : kVisibleCells) {
            // The list of cells starts at index 0 while board rows start at START_ROW, so the cell
            // in row START_ROW + 2 is read at index 2. The tap below takes the board's own row,
            // without this shift.
            const std::string code = cells[cell.row - Config::START_ROW][cell.col]["code"];
            // An empty `otherThan` equals no colour's code, so by default the first coloured gem
            // is taken.
            if (!GEM_TYPE::IsColor(code) || code == otherThan) continue;
            // EXPECT and not ASSERT, because ASSERT returns without a value and cannot be used in
            // a function that gives a string.
            EXPECT_TRUE(Drive(fmt::format("tap {} {}\nwait 1", cell.row, cell.col)));
            return code;
        }
        ADD_FAILURE() << "There is no such gem.";
        return {};
    }

    /// What the slots named `prefix` 1 to 4 show: the level that opens one, "used", "chosen", or the price,
    /// with "short" while the player cannot pay it.
    static std::vector<std::string> Looks(std::string_view prefix) {
        std::vector<std::string> looks;
        for (int slot = 1; slot <= 4; ++slot) {
            SceneObject& object = *Scene::Current().Find(fmt::format("{}{}", prefix, slot));
            const auto shows = [&](std::string_view name) {
                // A part that the slot does not have counts as not shown. The texts are read
                // without such a check, so the slot must have them.
                const SceneObject* part = object.Find(name);
                return part && part->IsActiveInHierarchy();
            };
            const auto text = [&](std::string_view name) {
                return object.Find(name)->GetComponent<Text>()->text;
            };
            // The first state that applies wins, so a locked slot gives its level, such as
            // "Lv.15", whatever else is switched on. The price is left for a slot that is neither
            // locked, used nor chosen.
            if (shows("levelLock_Go")) {
                looks.push_back(text("lock_Text"));
            } else if (shows("used_Go")) {
                looks.emplace_back("used");
            } else if (shows("select_Go")) {
                looks.emplace_back("chosen");
            } else {
                looks.push_back(text("cost_Text") + (shows("short_Go") ? " short" : ""));
            }
        }
        return looks;
    }
};

TEST_F(ItemUseTest, ASlotThatOpensLaterOneUsedUpAndOneTooDearLookApart) {
    // The picks cost 300 coins or 20 gems, the Double Pick 500 or 35, and the Color Bomb opens at level 15.
    LaunchAt(12, {}, "--set standin.backend.start_coins=600 --set standin.backend.start_gems=20");
    ASSERT_TRUE(OpenLevelStart());
    // 600 coins pay for each open slot taken alone, so none is marked short.
    EXPECT_THAT(Looks("Item_Slot_"), ElementsAre("300", "300", "500", "Lv.15"));
    ASSERT_TRUE(Drive("click Item_Slot_2"));
    // Choosing the second slot sets 300 aside. The other 300 still pay for the first slot but not
    // for the third at 500.
    EXPECT_THAT(Looks("Item_Slot_"), ElementsAre("300", "chosen", "500 short", "Lv.15"));

    // The second press takes the choice back, so the level starts with no booster paid for.
    ASSERT_TRUE(Drive("click Item_Slot_2\nclick Play_Button\nuntil ready"));
    // In the level the prices are in gems: 20 are enough for the first two slots but not for the
    // third at 35.
    EXPECT_THAT(Looks("Booster_"), ElementsAre("20", "20", "35 short", "Lv.15"));
    ASSERT_TRUE(Drive("click Booster_1"));
    TapGem();
    ASSERT_TRUE(Drive("until ready"));
    // The booster took all 20 gems, so the second slot has become too dear as well.
    EXPECT_THAT(Looks("Booster_"), ElementsAre("used", "20 short", "35 short", "Lv.15"));
    // Gems that arrive during the level must reach the slots without a new press. 20 are enough
    // for the second slot again but not for the third, and the used one stays used.
    CoreServices::Data()->User.SetReward(CurrencyType::Gem, 20);
    EXPECT_THAT(Looks("Booster_"), ElementsAre("used", "20", "35 short", "Lv.15"));
}

TEST_F(ItemUseTest, EachBoosterIsChargedOnceAndCancellingIsFree) {
    LaunchAt(kAllUnlocked, {}, "--set standin.backend.start_gems=200");
    ASSERT_TRUE(StartLevel());
    int gems = 200;
    for (int slot = 1; const int price : {20, 20, 35, 40}) {
        SCOPED_TRACE(slot);
        // The increment readies the number for the next round; the trace above has already
        // recorded the present one.
        const std::string press = fmt::format("click Booster_{}\n", slot++);
        const int score = StateAt("/board/score");
        // Cancelled before any tap on the board, so the balance has to be unchanged.
        ASSERT_TRUE(Drive(press + "until RunItem 1\nclick Cancel_Button\nexpect /ui [\"PlaySceneUi\"]"));
        EXPECT_EQ(StateAt("/player/gem"), gems);

        ASSERT_TRUE(Drive(press));
        TapGem();
        ASSERT_TRUE(Drive("until ready"));
        EXPECT_GT(StateAt("/board/score"), score);
        // The subtraction is part of the check and runs once for each booster: 200 becomes 180,
        // 160, 125 and then 85.
        EXPECT_EQ(StateAt("/player/gem"), gems -= price);
        // It is locked for the rest of the level.
        ASSERT_TRUE(Drive(press + "expect /ui [\"PlaySceneUi\"]"));
    }
    // Each booster was pressed three times, once cancelled, once used and once when locked, yet
    // paid for only once.
    EXPECT_THAT(Sent("ma_exchange_gem", "target_id"), ElementsAre("1", "2", "3", "29"));
    // Four boosters were used and none of them cost a move.
    EXPECT_EQ(StateAt("/board/moves"), 20);
}

TEST_F(ItemUseTest, ABoosterChosenBeforeTheLevelIsFreeOnceAndThenForSale) {
    // With no gems at all, a charge for the chosen booster could not go through, so its first use
    // must be free. The second press finds nothing prepaid and leads to the store.
    LaunchAt(kAllUnlocked, {}, "--set standin.backend.start_gems=0");
    ASSERT_TRUE(OpenLevelStart());
    EXPECT_TRUE(Drive(R"(click Item_Slot_2
                         click Play_Button
                         until ready
                         # shows: x1
                         click Booster_2
                         # shows: Touch any single row
                         tap 12 3
                         until ready
                         # hides: x1
                         click Booster_2
                         expect /ui ["PlaySceneUi","Store"])"));
    EXPECT_THAT(Sent("ma_exchange_gem", "calltype"), IsEmpty());
}

TEST_F(ItemUseTest, TheBoosterOfAnAdvertisementUsesUpNoSlot) {
    LaunchAt(kAllUnlocked);
    ASSERT_TRUE(OpenLevelStart());
    // The slot's own booster is chosen before the level and then cancelled, so it is still unused
    // when the advertisement's booster runs. The x1 at the end shows that it was not spent in its
    // place.
    EXPECT_TRUE(Drive(R"(click Item_Slot_4
                         click Play_Button
                         until ready
                         click Booster_4
                         click Cancel_Button
                         click adButton
                         wait 6
                         click Close_Button
                         until RunItem
                         tap 12 3
                         until ready
                         expect /ui ["PlaySceneUi"]
                         expect /player/gem 50
                         # hides: Booster
                         # shows: x1)"));
}

/// Whether the claim of the advertisement's reward reaches the ad-reward server.
class AdBoosterTest : public ItemUseTest, public testing::WithParamInterface<bool> {};

// The server counts the booster that it heard of, and the next one of the level is bought all the same.
TEST_P(AdBoosterTest, TheBoosterOfAnAdvertisementCostsNoGems) {
    // True leaves the list of faults empty, and false drops the claim's request. The inner quotes
    // keep the fault's two words together as one option.
    LaunchAt(kAllUnlocked, {},
             fmt::format("--set standin.backend.start_gems=30 --set 'standin.faults={}'",
                         GetParam() ? "" : "requestAdReward drop"));
    ASSERT_TRUE(StartLevel());
    ASSERT_TRUE(Drive("click adButton\nwait 6\nclick Close_Button\nuntil RunItem"));
    TapGem();
    // The advertisement's booster leaves the 30 gems alone. The one bought after it costs the
    // usual 20, which leaves 10, whether or not the claim arrived.
    ASSERT_TRUE(Drive("until ready\nexpect /ui [\"PlaySceneUi\"]\nexpect /player/gem 30"));
    ASSERT_TRUE(Drive("click Booster_1"));
    TapGem();
    ASSERT_TRUE(Drive("until ready\nexpect /ui [\"PlaySceneUi\"]\nexpect /player/gem 10"));
}

INSTANTIATE_TEST_SUITE_P(ClaimArrives, AdBoosterTest, testing::Bool());

TEST_F(ItemUseTest, HammerAndDropperAreChargedOnceAndCancellingIsFree) {
    LaunchAt(kAllUnlocked);
    ASSERT_TRUE(StartLevel());
    // Two presses are cancelled and must cost nothing. Booster_1 is pressed while the hammer is
    // armed and must not open a second RunItem popup.
    ASSERT_TRUE(Drive(R"(click InGameItem_1
                         # shows: The Hammer
                         click Cancel_Button
                         click InGameItem_3
                         click Cancel_Button
                         click InGameItem_1
                         click Booster_1
                         expect /ui ["PlaySceneUi","RunItem"]
                         tap 12 3
                         wait 1
                         until ready
                         expect /ui ["PlaySceneUi"]
                         # shows: x2)"));

    ASSERT_TRUE(Drive("click InGameItem_3"));
    // The inner call runs first and gives the dropper its colour; the outer one then taps a gem of
    // another colour, which completes the move.
    TapGem(TapGem());
    EXPECT_EQ(StateAt("/ui"), Json({"PlaySceneUi"}));
    EXPECT_THAT(Sent("ma_use_item", "iid"), ElementsAre("2", "5"));
    // Both counts began at 3, so each tool was taken off once in spite of the cancelled presses.
    EXPECT_EQ(Owned(kHammer), 2);
    EXPECT_EQ(Owned(kDropper), 2);
}

TEST_F(ItemUseTest, ADropperThatHasTakenItsColourCannotBeCancelledButIsFinished) {
    LaunchAt(kAllUnlocked);
    ASSERT_TRUE(StartLevel());
    ASSERT_TRUE(Drive("click InGameItem_3"));
    const std::string colour = TapGem();
    // Execute is called directly because the reason matters here, and Drive tells only whether the
    // script succeeded.
    EXPECT_EQ(JsonString(Driver::Execute("click Cancel_Button"), "error"), "Cancel_Button is disabled");
    ASSERT_TRUE(Drive("expect /ui [\"PlaySceneUi\",\"RunItem\"]"));
    // The second gem needs a different colour, so the first one is passed as the colour to skip.
    TapGem(colour);
    ASSERT_TRUE(Drive("until ready\nexpect /ui [\"PlaySceneUi\"]"));
    EXPECT_THAT(Sent("ma_use_item", "iid"), ElementsAre("5"));
    EXPECT_EQ(Owned(kDropper), 2);
}

TEST_F(ItemUseTest, TheWhirlwindIsChargedWhenArmedAndOnlyOnce) {
    LaunchAt(kAllUnlocked);
    ASSERT_TRUE(StartLevel());
    const Json before = StateAt("/board/cells");
    // The second press comes while the whirlwind is already armed and must not charge again. The
    // count is 2 before the board is tapped, unlike the hammer, which a cancelled press leaves
    // uncharged.
    ASSERT_TRUE(Drive("click InGameItem_2\nclick InGameItem_2\n# shows: to shuffle"));
    EXPECT_EQ(Owned(kWhirlwind), 2);
    // The shuffle changes the cells but uses no move, so the 20 are still there.
    ASSERT_TRUE(Drive("tap 12 3\nwait 2\nuntil ready\n# hides: to shuffle\nexpect /board/moves 20"));
    EXPECT_NE(StateAt("/board/cells"), before);
    EXPECT_THAT(Sent("ma_use_item", "iid"), ElementsAre("3"));
}

TEST_F(ItemUseTest, AnItemIsCountedAlsoWhenTheReplyOutlastsItsPopup) {
    LaunchAt(kAllUnlocked);
    ASSERT_TRUE(StartLevel());
    // The reply comes after three seconds. At two the popup is gone and the count is still 3; at
    // four the reply has been handled and the count is 2, so the handling cannot depend on the
    // popup being open.
    HttpClient::Current().HoldReplies("ma_use_item", 3);
    ASSERT_TRUE(Drive("click InGameItem_1\ntap 12 3\nwait 2\nexpect /ui [\"PlaySceneUi\"]"));
    EXPECT_EQ(Owned(kHammer), 3);
    ASSERT_TRUE(Drive("wait 2"));
    EXPECT_EQ(Owned(kHammer), 2);
}

TEST_F(ItemUseTest, AnItemThatHasRunOutIsOfferedForGems) {
    LaunchAt(kAllUnlocked, {}, "--set standin.backend.start_items=0");
    ASSERT_TRUE(StartLevel());
    // With none in stock the press opens ItemInfo in place of RunItem. The purchase takes 50 - 31
    // = 19 gems and brings three, after which the same button arms the tool.
    ASSERT_TRUE(Drive(R"(click InGameItem_3
                         until ItemInfo 1
                         # shows: Dropper
                         click Buy_Blue_Button
                         expect /ui ["PlaySceneUi"]
                         expect /player/gem 31
                         # shows: x3
                         click InGameItem_3
                         until RunItem 1)"));
}

TEST_F(ItemUseTest, TheBoosterOfAnAdvertisementWaitsForABusyBoard) {
    LaunchAt(kAllUnlocked);
    ASSERT_TRUE(StartLevel());
    // The armed whirlwind keeps the board busy while the advertisement is watched and closed, so
    // no RunItem popup may open yet. The tap spends the whirlwind, and only then does the earned
    // booster get its turn.
    EXPECT_TRUE(Drive(R"(click InGameItem_2
                         click adButton
                         wait 6
                         click Close_Button
                         wait 1
                         expect /ui ["PlaySceneUi"]
                         tap 12 3
                         until RunItem 10
                         # shows: Touch any single)"));
}

using ItemUseInTutorialTest = JourneyTest;

TEST_F(ItemUseInTutorialTest, TheBoosterOfAnAdvertisementAskedForBeforeATutorialWaitsForItsEnd) {
    Launch();
    // value() throws when the login script cannot be read, so the test stops here and not at a
    // later, less clear step.
    ASSERT_TRUE(Drive(Files::ReadText(JourneysDir() / "common/guest.steps").value()));
    ASSERT_TRUE(Drive(R"(click Level_1
                         until LevelStart
                         click Play_Button
                         until PlaySceneUi
                         click adButton
                         wait 6
                         click Close_Button
                         wait 2
                         until ready
                         play 0)"));
    const std::optional<bot::Lesson> swap = bot::CurrentLesson();
    // A lesson need not have a second tap, so it is checked before it is dereferenced below.
    ASSERT_TRUE(swap && swap->taps.second);
    // The booster has been earned but must not be armed while the lesson waits for its swap.
    EXPECT_FALSE(GAME_STATE->MAGIC_TOOL_ON);
    const auto [first, second] = std::pair(swap->taps.first, *swap->taps.second);
    // Taps the two cells that the lesson itself names, so the test does not depend on where the
    // tutorial puts its swap.
    ASSERT_TRUE(
        Drive(fmt::format("tap {} {}\ntap {} {}\nwait 1", first.row, first.col, second.row, second.col)));
    EXPECT_EQ(StateAt("/board/moves"), 14);
    // The booster's popup may open only now, once the lesson is done and the board has come to
    // rest.
    ASSERT_TRUE(Drive("until ready\nplay 0\nuntil RunItem 10"));
}

}  // namespace
}  // namespace glacet
