/*
 * Runs the tutorial on real boards, first with steps made up by the tests and then with the steps
 * and levels that ship with the game. TutorialManager holds the rows, sorted into steps by level
 * and location; loading a level makes the TutorialScreen show the first of its steps if the
 * tutorial is due, so rows must be set before the board is loaded. bot::CurrentLesson gives the
 * taps that the current step waits for, and bot::MakeMove carries them out. The tests follow
 * progress through Step, which gives the name of the step on show or "over".
 */
#include <set>

#include <gmock/gmock.h>

#include "ads/Ads.h"
#include "board/data/Catalogues.h"
#include "board/data/GameState.h"
#include "board/data/GemType.h"
#include "board/data/HardCurrencyItemDataManager.h"
#include "board/data/Shop.h"
#include "board/grid/IceContainer.h"
#include "board/tutorial/LikeOnTheBoard.h"
#include "board/tutorial/ScriptedStep.h"
#include "board/tutorial/TutorialManager.h"
#include "board/tutorial/TutorialScreen.h"
#include "board/view/t_util.h"
#include "bot/Pupil.h"
#include "framework/app/Framework.h"
#include "pieces/obstacles/BaseObstacleObject.h"
#include "platform/device/Input.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Template.h"
#include "platform/storage/Files.h"
#include "platform/storage/Json.h"
#include "platform/storage/JsonMap.h"
#include "platform/ui/Image.h"
#include "screens/Screens.h"
#include "support/BoardTest.h"

namespace glacet {
namespace {

// The level of the rows that Steps makes. Load opens the same level when its text names none, so
// the two have to agree for Teach to show anything.
constexpr int kLevel = 100;

// Gives a name even if the component or its sprite is missing, so a comparison fails with a
// readable message.
template <class Graphic>
std::string SpriteOf(const SceneObject& object) {
    const auto* drawn = object.GetComponent<Graphic>();
    return drawn && drawn->sprite ? drawn->sprite->name : "nothing";
}

class Tutorial : public BoardTest {
protected:
    // The components have to be registered before the template is instantiated, or GetComponent
    // would not find the screen. The state and the flag set at the end let the tutorial come up
    // when a board is loaded.
    explicit Tutorial(RuntimeOptions runtimeOptions = {}) : BoardTest(std::move(runtimeOptions)) {
        StartFrameworkAlone();
        RegisterAdsComponents();
        RegisterScreenComponents();
        screen = Instantiate(TutorialScreen::kTemplate)->GetComponent<TutorialScreen>();
        manager->SceneState = State::Play;
        GameEngine::Flags->IsTutorial = true;
    }

    // Numbers the rows 10, 11, 12 and so on. Steps are shown in the order of Tid, so this keeps
    // them in the order of the list, and a test can still put a row in front by giving it a lower
    // number.
    static std::vector<TutorialData> Steps(std::initializer_list<const char*> icons) {
        std::vector<TutorialData> rows;
        for (const char* icon : icons)
            rows.push_back({.Tid = 10 + static_cast<int>(rows.size()), .Gid = kLevel, .IconId = icon});
        return rows;
    }

    void Teach(std::vector<TutorialData> rows, std::string_view picture = "?") {
        manager->SetData(std::move(rows));
        Load(picture);
    }

    // A step's object bears the IconId of its row, so the result can be compared with the rows
    // directly.
    [[nodiscard]] std::string Step() const {
        return screen->CurrentItem() ? screen->CurrentItem()->Object().name : "over";
    }

    TutorialManager* manager = TutorialManager::Instance();
    TutorialScreen* screen = nullptr;
};

TEST_F(Tutorial, GroupsTheRowsByLevelAndLocationAndWritesThemBackAsTexts) {
    // The rows come out of order and with numbers written both as texts and as plain numbers; both
    // forms have to be read. Tid 3 must end up before tid 9 within level 7.
    manager->SetData(*TryMapText<std::vector<TutorialData>>(R"([
        {"tid": "9", "gid": "7", "location": "0", "use_button": "2"},
        {"tid": "5", "gid": "8", "location": "0"},
        {"tid": "3", "gid": "7", "location": "0", "use_button": "1",
         "Spots": [{"x": "-40.5", "y": "0", "width": 80, "height": 160}]}])"));

    const std::vector<TutorialModel>& steps = *manager->GetModel(7, 0);
    ASSERT_EQ(steps.size(), 2u);
    EXPECT_TRUE(steps[0].UseButton);
    EXPECT_EQ(steps[0].Spots.at(0).PosX, -40.5f);
    // Only 1 stands for the button; the 2 in this row does not.
    EXPECT_FALSE(steps[1].UseButton);
    EXPECT_EQ(manager->GetModel(7, 1), nullptr);

    manager->SaveData();
    const auto saved = ParseJson(*Files::ReadText(Files::DataDir() / "Resources/Data/TutorialData.json"));
    // The sorted order is what gets written, and numbers go out as texts again.
    EXPECT_EQ(saved->at(0)["tid"], "3");
    EXPECT_EQ(saved->at(0)["Spots"][0]["x"], "-40.5");
}

TEST_F(Tutorial, IsOfferedOnlyWhileItIsNewsAndItsItemIsOwned) {
    std::vector<TutorialData> rows = Steps({"First"});
    rows[0].ParamType = TutorialModel::PARAM_TYPE_CHECK_HARD_CURRENCY_ITEM;
    rows[0].Param = "H2";
    // A reference into the shared item data, so the assignments below change what the tutorial
    // sees at the next Load.
    int& hammers = HardCurrencyItemDataManager::getInstance().getModel("H2")->count;

    // Two are not enough for the step to be offered and three are. With three, it is still held
    // back while the player's highest level is past this one.
    hammers = 2;
    Teach(rows);
    EXPECT_EQ(Step(), "over");
    hammers = 3;
    GLOBAL_QV->max_level = kLevel + 1;
    Load("?");
    EXPECT_EQ(Step(), "over");
    GLOBAL_QV->max_level = kLevel;
    Load("?");
    EXPECT_EQ(Step(), "First");
    // Closing the screen counts as having seen the tutorial, so the same level does not offer it
    // again.
    screen->ONRemove();
    Load("?");
    EXPECT_EQ(Step(), "over");
}

TEST_F(Tutorial, OnePressAdvancesOneStepAlsoOnTheNextButton) {
    std::vector<TutorialData> rows = Steps({"First", "Second", "Third"});
    rows[1].UseButton = 1;
    Teach(rows);
    // Half a second covers many frames with the finger down. A step that advanced once a frame, or
    // again on release, would skip the one after it.
    const auto hold = [](Vec2 point) {
        Input::QueueTouchDown(point);
        Runtime::Current().RunFor(0.5);
        Input::QueueTouchUp();
        Runtime::Current().RunFor(0.5);
    };

    hold(t_util::ToScreen({10, 3}));
    EXPECT_EQ(Step(), "Second");
    hold(screen->Object().Find("nextBtn_Go")->WorldRect().Center());
    EXPECT_EQ(Step(), "Third");
    hold(t_util::ToScreen({10, 3}));
    EXPECT_EQ(Step(), "over");
    EXPECT_FALSE(GLOBAL_QV->isTutorial || GLOBAL_QV->bShowpopup);
}

TEST_F(Tutorial, LightsARegisteredElementAtItsOwnLevelAndStep) {
    SceneObject* slot = SceneObject::Create("Slot");
    slot->transform.position = {200, 90, 0};
    // The last argument is the index of the step, counted from 0, so this lights the slot in
    // "Second". The next registration is for another level and must not show up in "First".
    screen->RegisterSpot(kLevel, slot, 1);
    screen->RegisterSpot(kLevel + 1, slot, 0);
    Teach(Steps({"First", "Second"}));

    EXPECT_THAT(screen->CurrentItem()->Spots(), testing::IsEmpty());
    Tap({10, 3});
    ASSERT_EQ(screen->CurrentItem()->Spots().size(), 1u);
    const Rect lit = screen->CurrentItem()->Spots()[0]->WorldRect();
    EXPECT_LT((lit.Center() - Vec2{200, 90}).Length(), 0.1f);
    // The slot is near the bottom of the screen, so the bubble has to sit above the lit area; y
    // grows upwards.
    EXPECT_GE(screen->Object().Find("Bubble")->WorldRect().y, lit.Max().y);
}

TEST_F(Tutorial, LeavingTheLevelEndsItAndTheNextLevelTakesTaps) {
    Teach(Steps({"Tutorial_Level02_01"}));
    ASSERT_TRUE(GLOBAL_QV->isTutorialLvl2_1);

    // The scripted step was still waiting for its move. Loading another level has to drop it, or
    // the swap below would be held back and the moves would stay at 20.
    Load("level 101", "r r g r");
    EXPECT_EQ(Step(), "over");
    EXPECT_EQ(ScriptedStep::Pending(), nullptr);
    Play({15, 2}, {15, 3});
    EXPECT_EQ(Moves(), 19);
}

TEST_F(Tutorial, ThePupilGetsThroughEveryScriptedStep) {
    struct Case {
        // The moves are those left at the end: 19 where the lesson is an ordinary move and 20
        // where it uses a booster. The sound is the ending of an effect name that must be heard on
        // the way.
        std::vector<TutorialData> steps;
        std::string_view picture;
        int moves;
        std::string_view sound;
    };
    const Case cases[] = {
        {Steps({"Tutorial_Level02_01", "After"}), "? ? ? ? r \n ? ? r r g \n ? ? ? ? ?", 19, "0003"},
        {Steps({"Tutorial_Level04_03", "After"}), "? ? ? r-| \n ? \n ? \n ? \n ? \n ?", 19, "0017"},
        {Steps({"Tutorial_Level05_02", "After"}), "? ? ? * r \n ?", 19, "0025"},
        {Steps({"Tutorial_Level06_03", "Tutorial_Level06_04"}), "?", 20, "0024"},
        {Steps({"Tutorial_Level08_01", "Tap a gem"}), "?", 20, "0031"},
        {Steps({"Tutorial_Level17_01", "Tutorial_Level17_02"}), "?", 20, "0030"},
        {Steps({"Tutorial_Level19_01", "Tutorial_Level19_02", "Tutorial_Level19_03"}),
         "? ? ? ? r \n ? \n ? \n ? ? ? ? g \n ? \n ?", 20, "0029"},
        {Steps({"Tutorial_Level27_01", "Tutorial_Level27_02", "Tutorial_Level27_03"}), "?", 20, "0028"},
    };
    int charges = 0;
    // Counts uses of both kinds of booster over all the cases. Tutorial boosters are free, so the
    // sum must still be 0 at the end.
    engine->RxUsedMagicItem().Subscribe(engine, [&](int) { ++charges; });
    engine->onTryInGameItem.Add(engine, [&](GameEngine::ItemState state, int) {
        charges += state == GameEngine::ItemState::Running;
    });

    for (const Case& each : cases) {
        SCOPED_TRACE(each.steps.front().IconId);
        Teach(each.steps, each.picture);
        // Cleared after the board is up, so the sound looked for below must come from the lesson.
        audio.played.clear();
        for (const TutorialData& step : each.steps) {
            ASSERT_EQ(Step(), step.IconId);
            // The lesson is read anew for each step. It is there because the line above has made
            // sure that a step is on show.
            bot::MakeMove(*engine, bot::CurrentLesson()->taps);
            Settle();
        }
        EXPECT_EQ(Step(), "over");
        // A scripted step left behind would go on holding back taps on the next board.
        EXPECT_EQ(ScriptedStep::Pending(), nullptr);
        EXPECT_EQ(Moves(), each.moves);
        EXPECT_GT(audio.Count(fmt::format("EFFECT_INGAME_{}", each.sound)), 0);
        EXPECT_FALSE(GAME_STATE->MAGIC_TOOL_ON || GAME_STATE->HARD_CURRENCY_ON);
    }
    EXPECT_EQ(charges, 0);
}

class ShippedTutorial : public Tutorial {
protected:
    /// False if the level has no tutorial.
    bool Begin(const LevelData& level) {
        // The tutorial is only offered while the highest level is the one being loaded, so this
        // has to be set before Load.
        GLOBAL_QV->max_level = std::stoi(level.gid);
        if (!manager->GetModel(GLOBAL_QV->max_level, 0)) return false;
        Load(level);
        return true;
    }

    /// A swap that makes no run ends its step all the same, so it is the move that tells.
    void FollowToTheEnd() {
        // There is no lesson once the tutorial is over, which ends the loop.
        while (const std::optional<bot::Lesson> lesson = bot::CurrentLesson()) {
            const std::string step = Step();
            const int moves = Moves();
            bot::MakeMove(*engine, lesson->taps);
            Settle();
            // Also keeps the loop from running forever on a step that its own taps do not finish.
            ASSERT_NE(Step(), step);
            ASSERT_EQ(Moves(), moves - (lesson->costsMove ? 1 : 0)) << step;
        }
        EXPECT_FALSE(GAME_STATE->MAGIC_TOOL_ON || GAME_STATE->HARD_CURRENCY_ON);
    }

    /// The templates of the level's lessons, one after another.
    [[nodiscard]] std::string Pictures(const LevelData& level) const {
        std::string pictures;
        if (const auto* steps = manager->GetModel(std::stoi(level.gid), 0)) {
            const auto folder = Runtime::Current().Options().assetsDir / "ui/Prefabs/Tutorial";
            // A template that cannot be read adds nothing, and a level without a tutorial gives an
            // empty text.
            for (const TutorialModel& step : *steps)
                pictures += Files::ReadText(folder / (step.IconID + ".xml")).value_or("");
        }
        return pictures;
    }

    const std::vector<LevelData> levels = Catalogues::Load().levels;
};

TEST_F(ShippedTutorial, EveryStepWorksOnItsLevelWhateverGemsAreDrawn) {
    constexpr int kDraws = 3;
    for (const LevelData& level : levels) {
        SCOPED_TRACE("level " + level.gid);
        // The open cells get new gems with each load, so a step is tried on several boards. Begin
        // returns false for a level without a tutorial, which ends the loop at once.
        for (int draw = 0; draw < kDraws && Begin(level); ++draw) {
            ASSERT_NE(Step(), "over");
            // An ASSERT inside the helper leaves only the helper, so the failure has to be passed
            // on here to stop the test.
            ASSERT_NO_FATAL_FAILURE(FollowToTheEnd());
        }
    }
}

TEST_F(ShippedTutorial, EveryObstacleIsShownWhereItFirstAppears) {
    std::set<std::string> met;
    for (const LevelData& level : levels) {
        const std::string pictures = Pictures(level);
        // The layers of a map are joined by '+', and the third one holds the obstacles. Its rows
        // are split by '/' and its cells by ',', so turning '/' into ',' makes one flat list.
        const std::string obstacleLayer = Split(level.map_data, '+').at(2);
        for (const std::string& code : Split(ReplaceAll(obstacleLayer, "/", ","), ',')) {
            // "0" is a cell without an obstacle. A code that is already in the set was met at an
            // earlier level, so only its first level has to show it; this relies on the levels
            // coming in playing order.
            if (code == "0" || !met.insert(code).second) continue;
            EXPECT_THAT(pictures, testing::HasSubstr(code)) << "at level " << level.gid;
        }
    }
    // Shows that the maps were really read, and calls for a look here when an obstacle is added or
    // dropped.
    EXPECT_THAT(met, testing::SizeIs(15));
}

TEST_F(ShippedTutorial, EveryBoosterGoesOnSaleAtTheLevelThatTeachesIt) {
    // A lesson shows the booster that it teaches.
    for (const Engine::ItemData& booster : Catalogues::Load().items) {
        if (booster.Itid != SHOP::MINI_TYPE) continue;
        // Becomes the lowest level with a lesson that shows the booster, whatever order the levels
        // come in: 9 followed by 6 gives 6. It stays empty if no lesson shows it.
        std::optional<int> taughtAt;
        for (const LevelData& level : levels) {
            const int number = std::stoi(level.gid);
            if (Pictures(level).find(fmt::format(R"(sprite="{}")", booster.IconId)) != std::string::npos)
                taughtAt = std::min(number, taughtAt.value_or(number));
        }
        EXPECT_EQ(booster.UnlockLevel, taughtAt) << booster.ItemName;
    }
}

TEST_F(ShippedTutorial, ALessonAboutPiecesOnTheBoardLightsThemAndNoOtherCell) {
    const auto obstacle = [this](std::string_view code) {
        return [this, code](Cell cell) {
            const BaseGem* gem = GemAt(cell);
            return gem && gem->obstacleObject && gem->obstacleObject->getModel()->gem_type == code;
        };
    };
    struct Case {
        std::string_view level;
        std::string_view step;
        std::function<bool(Cell)> isTaught;
    };
    const Case cases[] = {
        {"3", "Goal_Ice_Tiles",
         [this](Cell cell) { return engine->Ice().getIceHealthAt(cell.row, cell.col) > 0; }},
        {"7", "Goal_Covers", [this](Cell cell) { return GemAt(cell) && GemAt(cell)->clearCondition; }},
        {"11", "Goal_BringDown_Floes",
         [this](Cell cell) { return CodeAt(cell) == GEM_TYPE::DESTINATION_BLOCK; }},
        {"12", "Meet_Rock", obstacle(GEM_TYPE::OBSTACLE_ROCK)},
        {"14", "Meet_Seaweed", obstacle(GEM_TYPE::OBSTACLE_SEA_WEED)},
        {"31", "Meet_Ivy", obstacle(GEM_TYPE::OBSTACLE_IVY)},
        {"36", "Meet_WasteWater", obstacle(GEM_TYPE::OBSTACLE_WASTE_WATER)},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.step);
        ASSERT_TRUE(Begin(*std::ranges::find(levels, each.level, &LevelData::gid)));
        while (Step() != each.step && Step() != "over") screen->ShowNextStep();
        ASSERT_EQ(Step(), each.step);

        // Collects mistakes of both kinds, a taught cell left dark and another cell lit, so a
        // failure lists them all by row and column.
        std::vector<std::pair<int, int>> litWrongly;
        for (const Cell cell : kVisibleCells) {
            const bool isLit = std::ranges::any_of(
                screen->CurrentItem()->Spots(),
                [&](const SceneObject* spot) { return spot->WorldRect().Contains(t_util::ToScreen(cell)); });
            if (isLit != each.isTaught(cell)) litWrongly.emplace_back(cell.row, cell.col);
        }
        EXPECT_THAT(litWrongly, testing::IsEmpty());
    }
}

TEST_F(ShippedTutorial, ACardShowsTheSpecialGemInTheColourThatTheBoardDrewForIt) {
    std::set<std::string> drawnBombs;
    for (int draw = 0; draw < 4; ++draw) {
        ASSERT_TRUE(Begin(*std::ranges::find(levels, "10", &LevelData::gid)));
        // The first lesson of this level makes the bomb that the next step talks about, so it has
        // to be played and not skipped.
        bot::MakeMove(*engine, bot::CurrentLesson()->taps);
        Settle();
        ASSERT_EQ(Step(), "Meet_CrossBomb");

        const auto bomb =
            std::ranges::find(kVisibleCells, GEM_TYPE::CRUCIFY_BOMB, [&](Cell cell) { return CodeAt(cell); });
        ASSERT_NE(bomb, kVisibleCells.end());
        // Read from the bomb on the board itself, since its colour differs from one draw to the
        // next.
        const std::string board = SpriteOf<SpriteRenderer>(*GemAt(*bomb)->skin());
        const std::vector<LikeOnTheBoard*> cards = screen->Object().GetComponentsInChildren<LikeOnTheBoard>();
        ASSERT_THAT(cards, testing::SizeIs(1));
        EXPECT_EQ(SpriteOf<Image>(cards[0]->Object()), board);
        drawnBombs.insert(board);
    }
    // Else the card's own colour could have come up every time.
    EXPECT_GT(drawnBombs.size(), 1u);
}

// On this screen the layout is limited by the height and leaves a margin at each side, so a spot
// placed without regard to that margin would light the wrong cell.
class TutorialOnAWideScreen : public Tutorial {
protected:
    TutorialOnAWideScreen() : Tutorial({.screenWidth = 1536, .screenHeight = 2048}) {}
};

TEST_F(TutorialOnAWideScreen, ASwapStepLightsItsCellsAndTakesNoOthers) {
    std::vector<TutorialData> rows = Steps({"Swap", "Tutorial_Level02_01"});
    rows[0].Tid = 2;
    // Offsets run from the middle of the 640 by 960 layout, with y upwards. x = 320 - 40 = 280 is
    // the centre of column 3, and 40 above the middle is 280 below the board's top, the centre of
    // its fourth row, which is row 11.
    rows[0].Spots = {{.width = 80, .height = 80, .PosX = -40, .PosY = 40}};
    Teach(rows, "? r r g r \n ? \n ? \n ? \n b b g b");
    const Rect lit = screen->CurrentItem()->Spots().at(0)->WorldRect();
    // One pixel inside the corners, so that neither point falls on the border with a neighbouring
    // cell.
    EXPECT_EQ(t_util::CellAt(lit.Min() + Vec2{1, 1}), (Cell{11, 3}));
    EXPECT_EQ(t_util::CellAt(lit.Max() - Vec2{1, 1}), (Cell{11, 3}));

    // This would make b b b, but it lies outside the lit cell, so the step has to refuse it and no
    // move is spent.
    Play({15, 2}, {15, 3});
    EXPECT_EQ(Moves(), 20);
    BeginSwap({11, 3}, {11, 4});
    ASSERT_TRUE(RunUntil([&] { return Step() != "Swap"; }));
    EXPECT_EQ(Moves(), 19);

    // The next step is up, but has to wait for the cascade.
    BeginSwap({13, 4}, {14, 4});
    Settle();
    EXPECT_EQ(Step(), "Tutorial_Level02_01");
}

}  // namespace
}  // namespace glacet
