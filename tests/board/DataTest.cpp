/*
 * Checks the way from raw records to a playable board: JSON becomes typed records, layout cells
 * and goal parameters become numbers, and unusable records or catalogues are turned down with a
 * reason. The first tests call converters, parsers and models directly. The later ones spoil a
 * copy of good data, or give a level too few colours, and look for the matching reason, either
 * from FindCatalogueFault or from the engine's Refusal after BeginLoading. A refusal must also
 * leave the engine and the scene as they were, so that a good level can follow.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "board/data/BlockData.h"
#include "board/data/Catalogues.h"
#include "board/data/Converters.h"
#include "board/data/InGameItemData.h"
#include "board/data/ItemData.h"
#include "board/data/ItemDataManager.h"
#include "board/data/LevelCheck.h"
#include "board/data/Shop.h"
#include "platform/core/Strings.h"
#include "platform/scene/Scene.h"
#include "platform/storage/JsonMap.h"
#include "support/BoardTest.h"

namespace glacet {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using BoardData = BoardTest;

TEST_F(BoardData, RecordsReadNumbersSentAsTextOrAsNumbers) {
    const auto level =
        FromJson<LevelData>(Json::parse(R"({"star_point_1": "1500", "star_point_2": 2500, "checked": "1"})"));
    EXPECT_EQ(level.star_point_1, 1500);
    EXPECT_EQ(level.star_point_2, 2500);
    EXPECT_EQ(level.check, "1");

    // The index is read from text and written back as text, while a null price becomes an empty
    // optional instead of 0. Text that is no number raises MappingError.
    const auto item = FromJson<Engine::ItemData>(Json::parse(R"({"item_index": "12", "gem_price": null})"));
    EXPECT_EQ(item.GemPrice, std::nullopt);
    EXPECT_EQ(ToJson(item)["item_index"], "12");
    EXPECT_THROW(FromJson<Engine::ItemData>(Json::parse(R"({"item_index": "many"})")), MappingError);

    // The value under imgsrc is an object with an array inside, and it has to survive reading and
    // writing unchanged.
    const Json picture = Json::parse(R"({"imgsrc": {"small": [1, 2]}})");
    EXPECT_EQ(ToJson(FromJson<Engine::InGameItemData>(picture))["imgsrc"], picture["imgsrc"]);
}

// Both converters accept the same input and differ in what they write. Null reads as 0, and
// 9000000000 shows that the value is not cut to 32 bits. Fractions and booleans fail rather than
// being rounded or cast.
TEST_F(BoardData, LongConvertersReadTextAndNumbersAndNameTheirFailure) {
    struct Case {
        std::string_view json;
        std::optional<std::int64_t> asText, asChoice;
    };
    // No value means that the reading fails.
    const auto cases = std::to_array<Case>({
        {"\"12\"", 12, 12},
        {"12", 12, 12},
        {"null", 0, 0},
        {"\"9000000000\"", 9000000000, 9000000000},
        {"\"many\"", {}, {}},
        {"1.5", {}, {}},
        {"true", {}, {}},
    });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        const Json json = Json::parse(c.json);
        // Takes either reader as a generic argument. When a failure is expected, ADD_FAILURE is
        // reached only if the read returns, and an exception of another type is not caught here,
        // so it fails the test too.
        const auto check = [&](auto read, std::optional<std::int64_t> expected) {
            if (expected) {
                EXPECT_EQ(read(json), *expected);
            } else {
                try {
                    read(json);
                    ADD_FAILURE() << "read without failing";
                } catch (const MappingError& error) {
                    EXPECT_STREQ(error.what(), "Cannot unmarshal type long");
                }
            }
        };
        check(Engine::ParseStringConverter::ReadJson, c.asText);
        check(Engine::DecodingChoiceConverter::ReadJson, c.asChoice);
    }

    // For the same 12, the first converter writes a JSON string and the second a JSON number.
    Json asText, asNumber;
    Engine::ParseStringConverter::WriteJson(asText, 12);
    Engine::DecodingChoiceConverter::WriteJson(asNumber, 12);
    EXPECT_EQ(asText, "12");
    EXPECT_EQ(asNumber, 12);
}

// A cell is split at its colons into piece, health and goal mark: "G3:2:1" is G3 with health 2 and
// is a goal. Missing parts count as 0 and false, and a goal part of 2, as in "R:1:2", marks no
// goal. The colour comes from a trailing colour code, so "S_Destination" keeps its underscore and
// has no colour.
TEST_F(BoardData, LayoutCellsGiveCodeColorHealthAndGoal) {
    struct Case {
        std::string_view text, code, color;
        int health;
        bool isGoal;
    };
    for (const Case& test :
         {Case{"G3", "G3", "G3", 0, false}, Case{"G3:2:1", "G3", "G3", 2, true},
          Case{"R:1:2", "R", "", 1, false}, Case{"S_Destination", "S_Destination", "", 0, false},
          Case{"C_HorizontalBomb_G5", "C_HorizontalBomb", "G5", 0, false},
          Case{"CC_CombineWildcard:1:1", "CC_CombineWildcard", "", 1, true}}) {
        const LayoutCell cell = LayoutCell::Parse(test.text).value();
        EXPECT_EQ(std::tie(cell.code, cell.color, cell.health, cell.isGoal),
                  std::tie(test.code, test.color, test.health, test.isGoal));
    }
}

// The first number picks a star threshold: with stars 100 200 300, "2,3,4" gives a score of 200,
// then turn 3 and number 4. With only two numbers, as in "3,5", both bring-down values stay 0, and
// a first number of 0 or an empty text gives no score.
TEST_F(BoardData, GoalParametersGiveTheScoreAndTheBringDownPieces) {
    LevelData level = MakeLevel("stars 100 200 300", "");
    for (const auto& [parameters, expected] :
         std::map<std::string, std::array<int, 3>>{{"2,3,4", {200, 3, 4}},
                                                   {"1", {100, 0, 0}},
                                                   {"3,5", {300, 0, 0}},
                                                   {"0", {0, 0, 0}},
                                                   {"", {0, 0, 0}}}) {
        level.mission_param = parameters;
        const GameModel model(level);
        EXPECT_EQ((std::array{model.mission_score, model.bringDown_turn, model.bringDown_Number}), expected)
            << parameters;
    }
}

TEST_F(BoardData, StoreItemsAreShelvedByType) {
    ItemDataManager& items = ItemDataManager::getInstance();
    items.LoadData({{.Iid = 16, .Itid = "3"}, {.Iid = 1, .Itid = "2"}, {.Iid = 22, .Itid = "4"}});
    // The shelves must hold the same models that getModel hands out. Item 16 stands on two of
    // them, and an id that was not loaded gives null.
    EXPECT_THAT(items.getShopModels(), ElementsAre(items.getModel(16)));
    EXPECT_THAT(items.getHeartModels(), ElementsAre(items.getModel(16)));
    EXPECT_THAT(items.getMiniShopModels(), ElementsAre(items.getModel(1)));
    EXPECT_THAT(items.getCoinModels(), ElementsAre(items.getModel(22)));
    EXPECT_EQ(items.getModel(29), nullptr);
    EXPECT_FALSE(SHOP->MORE_ENERGY_ON);
}

TEST_F(BoardData, ARecordThatCannotMakeABoardIsRefusedBeforeAnythingIsBuilt) {
    const LevelData good = MakeLevel("goal collect r 5", "r~ R2 b-");
    // The text to replace has to occur in the good layout. Otherwise the record stays good, the
    // level is accepted, and the case fails.
    const auto map = [&](std::string_view from, std::string_view to) {
        return ReplaceAll(good.map_data, from, to);
    };
    // A pointer to member lets each row of the table name the one field that it spoils.
    struct Case {
        std::string LevelData::*field;
        std::string value;
        std::string_view reason;
    };
    const std::vector<Case> cases{
        {&LevelData::balls, "ten", "balls"},
        {&LevelData::balls, "2147483647", "balls"},
        {&LevelData::game_level, "", "game_level"},
        {&LevelData::mission, "4,", "mission"},
        {&LevelData::mission_param, "1,x", "mission_param"},
        {&LevelData::color_count, "8", "color_count"},
        {&LevelData::collect_param, "G1,G2/5", "collect_param"},
        {&LevelData::collect_param, "G1,G2,G3,G4,G5,G6,G7,G8/1,1,1,1,1,1,1,1", "collect_param"},
        {&LevelData::map_data, good.map_data.substr(0, good.map_data.rfind('+')), "no skip layer"},
        {&LevelData::map_data, good.map_data + "/", "fewer than 8 cells"},
        {&LevelData::map_data, good.map_data.substr(good.map_data.find('/') + 1), "ice layer has fewer"},
        {&LevelData::map_data, map("/1,0", "/thick,0"), R"("thick" at row 7, column 0)"},
        {&LevelData::map_data, map("R:2:0", "R:two:0"), R"("R:two:0" at row 23, column 1)"},
        {&LevelData::map_data, map("R:2:0", "G3:2"), R"("G3:2")"},
        {&LevelData::map_data, map("Bomb_G3", "Bomb_G9"), "C_HorizontalBomb_G9"},
        {&LevelData::map_data, map("O_Rock", "O_Kraken"), "O_Kraken"},
        {&LevelData::map_data, map("C_HorizontalBomb_G3", "O_Tire"), R"(gem layer cannot hold "O_Tire")"},
        {&LevelData::map_data, map("C_HorizontalBomb_G3", "M_ColorBomb"), R"(cannot hold "M_ColorBomb")"},
        {&LevelData::map_data, map("C_HorizontalBomb_G3", "I_IceBlock:1:0"), R"(cannot hold "I_IceBlock)"}};

    // Counted before the first refusal, so that a single object left behind by any case shows up.
    const std::size_t objects = Scene::Current().ObjectCount();
    for (const Case& test : cases) {
        // Starts from the good record again, so that faults do not add up from case to case.
        LevelData level = good;
        level.*test.field = test.value;
        BeginLoading(level);
        // An accepted level has no refusal. The substitute text contains none of the reasons, so
        // the check fails with a readable message.
        EXPECT_THAT(engine->Refusal().value_or("accepted"), HasSubstr(test.reason));
        EXPECT_EQ(engine->State(), GameState::None);
        EXPECT_FALSE(engine->IsInitializingLevel);
        EXPECT_EQ(Scene::Current().ObjectCount(), objects);
    }
    EXPECT_EQ(log.Count("Level 100 is refused"), std::ssize(cases));

    // The same engine, after all those refusals, must still take the unspoiled record.
    Load(good);
    EXPECT_TRUE(engine->IsWaitingForTap());
}

// Some pieces are needed whatever the levels hold. Others depend on the catalogue itself: "O_WW"
// is missed only while "O_Sewer" is present, so leaving out both is no fault.
TEST_F(BoardData, ACatalogueIsRefusedWhenItLacksAPieceThatPlayCanBringAbout) {
    const std::vector<BlockData> shipped = Catalogues::Load().pieces;
    EXPECT_EQ(FindCatalogueFault(shipped), std::nullopt);

    struct Case {
        std::vector<std::string_view> leftOut;
        std::string_view fault;
    };
    // No fault means that the catalogue is taken: a level that needs what it lacks is refused as it loads.
    const std::vector<Case> cases{{{"G4"}, R"(lacks "G4")"},
                                  {{"C_CrucifyBomb"}, R"(lacks "C_CrucifyBomb")"},
                                  {{"CC_CombineWildCross"}, R"(lacks "CC_CombineWildCross")"},
                                  {{"M_DoublePick"}, R"(lacks "M_DoublePick")"},
                                  {{"B"}, R"(lacks "B")"},
                                  {{"O_WW"}, R"(lacks "O_WW", which "O_Sewer" brings)"},
                                  {{"O_WW", "O_Sewer"}, ""},
                                  {{"O_Rock"}, ""}};
    for (const Case& test : cases) {
        std::vector<BlockData> pieces = shipped;
        std::erase_if(pieces, [&](const BlockData& piece) {
            return std::ranges::find(test.leftOut, piece.gem_type) != test.leftOut.end();
        });
        const std::optional<std::string> fault = FindCatalogueFault(pieces);
        if (test.fault.empty()) {
            EXPECT_EQ(fault, std::nullopt) << test.leftOut.front();
        } else {
            EXPECT_THAT(fault.value_or("taken"), HasSubstr(test.fault));
        }
    }

    // As the catalogue of models leaves out a record that it cannot read.
    std::vector<BlockData> unreadable = shipped;
    // The record stays in the list under its own name, but its health is no number, so the piece
    // counts as lacking.
    std::ranges::find(unreadable, "G2", &BlockData::gem_type)->health = "strong";
    EXPECT_THAT(FindCatalogueFault(unreadable).value_or("taken"), HasSubstr(R"(lacks "G2")"));
}

/// The catalogue of a server that has forgotten the waste water that a sewer spreads.
class BoardWithoutWasteWater : public BoardTest {
protected:
    // The callback edits the catalogues that the fixture works with. Only "O_WW" is removed, so
    // the sewer that needs it remains.
    BoardWithoutWasteWater()
        : BoardTest({}, [](Catalogues& catalogues) {
              std::erase_if(catalogues.pieces,
                            [](const BlockData& piece) { return piece.gem_type == "O_WW"; });
          }) {}
};

// One picture has a D cell and the other has none. Both are refused, since the fault lies in the
// catalogue and not in the level.
TEST_F(BoardWithoutWasteWater, NoLevelIsPlayed) {
    for (const std::string_view picture : {"D . r r", ". . r r"}) {
        BeginLoading(MakeLevel("", picture));
        EXPECT_THAT(engine->Refusal().value_or("accepted"), HasSubstr(R"(lacks "O_WW")")) << picture;
    }
}

TEST_F(BoardData, OneColorIsRefusedWhateverTheBoardButTwoAreEnough) {
    // Draws 3 * ROW rows with the given number of open columns on the left. For 2, each row starts
    // with two "." cells and the rest are "#".
    const auto picture = [](int openColumns) {
        std::string text;
        for (int cell = 0; cell < 3 * Config::ROW * Config::COL; ++cell) {
            text += cell % Config::COL < openColumns ? ". " : "# ";
            if (cell % Config::COL == Config::COL - 1) text += '\n';
        }
        return text;
    };
    // One colour is refused with a single open column as well as with eight, while two colours
    // pass even when only two columns are open.
    for (const auto& [colors, columns, isRefused] :
         {std::tuple{1, 1, true}, {1, 8, true}, {2, 8, false}, {2, 2, false}, {3, 8, false}}) {
        BeginLoading(MakeLevel(fmt::format("colors {}", colors), picture(columns)));
        EXPECT_EQ(engine->Refusal().has_value(), isRefused)
            << colors << " colours, " << columns << " columns";
    }
}

}  // namespace
}  // namespace glacet
