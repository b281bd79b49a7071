/*
 * Drives the client's player state without a login request: replies and game tables go in as JSON,
 * and the tests look at what the client then holds. Launching in the fixture's constructor makes
 * Data() and the services usable before a test body runs. A second Load shows what survives a new
 * login, and Wait lets runtime time pass, which the countdowns need for their ticks.
 */
#include "framework/ui/title/GameTables.h"
#include "platform/inject/Container.h"
#include "platform/storage/Files.h"
#include "server/AccountTest.h"
#include "server/player/InGameContinueDataManager.h"
#include "server/player/TimeMgr.h"
#include "server/protocol/Results.h"

namespace glacet {
namespace {

using testing::ElementsAre;
using testing::Field;

class PlayerData : public AccountTest {
protected:
    PlayerData() { Launch(); }

    static void Load(std::string_view json) {
        Data().SetBasicData(TryMapText<UserInfoResult_Data>(json).value());
    }
    static void Wait(double seconds) { Runtime::Current().RunFor(seconds); }
};

TEST_F(PlayerData, ALoginReplacesTheHistoriesAndKeepsWhatItDoesNotMention) {
    // Friends are expected by falling level, 30 before 12. The ranks are keyed "9" and "10", which
    // would sort the other way round as texts, so the order first, second shows that they are
    // compared as numbers.
    Load(R"({"daily_spin":1,"payments_web":2,"member":{"credit":"10","fb_credit":"25"},
             "game_history":{"1":{"star_point":"2"}},"message":[{"type":"coin"}],"key_sender":{"1":["a"]},
             "friends":{"a":{"game_level":"12"},"b":{"game_level":"30"}},
             "rank":{"1":{"9":{"uid":"first"},"10":{"uid":"second"}},"2":{"1":{"uid":"old"}}}})");
    EXPECT_TRUE(Data().IsExistFreeSpin && Data().IsPaidUser);
    EXPECT_EQ(Data().User.Gem(), 10);

    // This reply names just the member and stage 2 of the ranks. The two flags and the star
    // history fall back to nothing, while friends, messages, keys and the ranks of stage 1 stay.
    Load(R"({"member":{},"rank":{"2":{"1":{"uid":"new"}}}})");
    EXPECT_FALSE(Data().IsExistFreeSpin || Data().IsPaidUser);
    EXPECT_EQ(Data().GetCurStarPoint(1), 0);
    EXPECT_THAT(Data().Friends, ElementsAre(Field(&Member::GameLevel, 30), Field(&Member::GameLevel, 12)));
    EXPECT_THAT(Data().LevelRankDic["1"],
                ElementsAre(Field(&UserRank::Uid, "first"), Field(&UserRank::Uid, "second")));
    EXPECT_THAT(Data().LevelRankDic["2"], ElementsAre(Field(&UserRank::Uid, "new")));
    EXPECT_FALSE(Data().messages.at(0).target_box);
    EXPECT_EQ(Data().GetStageKey(1), 1);

    Load(R"({"member":{},"friends":{}})");
    EXPECT_TRUE(Data().Friends.empty());
}

TEST_F(PlayerData, APieceCatalogueThatPlayCouldNotGoOnWithIsRefusedAndTheOneBeforeItKept) {
    Json pieces = ParseJson(Files::ReadText(DefaultAssetsDir() / "data/catalogue/ball.json").value()).value();
    const auto store = [&](std::string_view firstName) {
        pieces.begin()->at("item_name") = firstName;
        const Json reply{{"return_code", 0}, {"return_data", {{"ball", pieces}}}};
        StoreGameTables({1, "", NetStatusType::OK, reply.dump()}, Data());
    };
    store("Ruby");
    const std::size_t stored = Data().BallDatas.size();
    ASSERT_EQ(Data().BallDatas.front().item_name, "Ruby");

    for (auto piece = pieces.begin(); piece != pieces.end(); ++piece) {
        if (piece->at("gem_type") == "M_ColorBomb") {
            pieces.erase(piece);
            break;
        }
    }
    store("Garnet");
    EXPECT_EQ(Data().BallDatas.front().item_name, "Ruby");
    EXPECT_EQ(Data().BallDatas.size(), stored);
    EXPECT_EQ(log.Count(R"(The piece catalogue is refused: the piece catalogue lacks "M_ColorBomb")"), 1);
}

TEST_F(PlayerData, ATableThatCannotBeReadIsLeftOutAndTheOthersAreStored) {
    const auto catalogue = [](std::string_view name) {
        return ParseJson(
                   Files::ReadText(DefaultAssetsDir() / "data/catalogue" / (std::string(name) + ".json"))
                       .value())
            .value();
    };
    Json tables{{"move_package", catalogue("move_package")}, {"starkey", catalogue("starkey")}};
    const auto store = [&tables] {
        const Json reply{{"return_code", 0}, {"return_data", tables}};
        StoreGameTables({1, "", NetStatusType::OK, reply.dump()}, Data());
    };
    store();
    const std::size_t offers = DataMgr::InGameContinueDataList().size();
    // At least two offers are needed: the broken table loses entry 2 and spoils entry 1, so
    // storing a part of it would change the count.
    ASSERT_GT(offers, 1U);

    tables["move_package"].erase("2");
    tables["move_package"]["1"]["price"] = "nine";
    tables["starkey"].erase("1");
    store();
    EXPECT_EQ(DataMgr::InGameContinueDataList().size(), offers);
    EXPECT_FALSE(Data().StarkeyDic.contains("1"));
    EXPECT_EQ(
        log.Count(R"(The game-data table "move_package" cannot be read, and the one before it is kept)"), 1);
}

TEST_F(PlayerData, StarsComeFromTheThresholdsAndAddUpByStage) {
    Data().SetGameData({{"1", {.star_point_1 = 100, .star_point_2 = 200, .star_point_3 = 300}}});
    for (const auto& [score, stars] :
         std::map<int, int>{{99, 0}, {100, 1}, {199, 1}, {200, 2}, {299, 2}, {300, 3}}) {
        EXPECT_EQ(Data().GetStarPoint(1, score), stars) << score;
    }
    EXPECT_EQ(Data().GetStarPoint(2, 1000), 0);

    Data().SetStarPoint(15, 3, 500);
    // The poorer second result leaves the best score at 500 but sets the stage's stars to 2.
    // Stages 15 and 16 lie in different zones, so the sums are 2 and 1 and not 3.
    Data().SetStarPoint(15, 2, 400);
    Data().SetStarPoint(16, 1, 100);
    EXPECT_EQ(Data().GameHistoryDic["15"].BestScore, 500);
    EXPECT_EQ(Data().GetLevelZoneStar(StageData::GetStageLv(15) - 1), 2);
    EXPECT_EQ(Data().GetLevelZoneStar(StageData::GetStageLv(16) - 1), 1);
}

TEST_F(PlayerData, KeysCanBeAddedOnceTheServerHasToldOfThem) {
    Data().SetStageKey(3, 2);
    EXPECT_EQ(Data().GetStageKey(3), 0);
    Load(R"({"member":{"level_zone":"3"},"key_sender":{"3":["friend"]}})");
    Data().AddStageKey(3, 1);
    // The friend's one key and the added one make two, and the list is refilled with "-2" for
    // both, so the friend's name is gone.
    EXPECT_THAT(Data().KeySenderDic->at("3"), ElementsAre("-2", "-2"));
    EXPECT_EQ(Data().CurrentKeyCnt(), 2);
}

TEST_F(PlayerData, ListenersHearOnlyOfRealChanges) {
    int itemChanges = 0;
    Inject<SignalBus>().Of<InGameItemHistoryChanged>().Add(this, [&](const auto&) { ++itemChanges; });
    Load(R"({"member":{"credit":"95"},"ingame_history":{"2":{"left_count":"3"}}})");
    // The result says whether the item is known, not whether its count moved: item 2 already has 3
    // and gives true, item 9 is unknown and gives false. Neither raises the signal.
    EXPECT_TRUE(Data().SetInGameItemCnt(2, 3));
    EXPECT_FALSE(Data().SetInGameItemCnt(9, 1));
    EXPECT_EQ(itemChanges, 0);
    EXPECT_TRUE(Data().SetInGameItemCnt(2, 1));
    EXPECT_EQ(itemChanges, 1);

    std::vector<std::int64_t> gems;
    Data().User.GemAsObservable().Subscribe(this, [&](std::int64_t value) { gems.push_back(value); });
    Data().User.SetReward(CurrencyType::Life, 1);
    EXPECT_EQ(ContinuePackageUtils::GetUserTier(Data().User), 1);
    Data().User.SetReward(CurrencyType::Gem, 5);
    EXPECT_EQ(ContinuePackageUtils::GetUserTier(Data().User), 2);
    // The credit of 1 is readable but ingame_history is not, so the whole reply is refused and the
    // gem listener never hears 1.
    EXPECT_FALSE(Data().SetPlayerChanges(
        {1, "", NetStatusType::OK, R"({"return_data":{"member":{"credit":"1"},"ingame_history":7}})"}));
    EXPECT_THAT(gems, ElementsAre(95, 100));
}

TEST_F(PlayerData, ACountdownTicksEachSecondAndRemovesItself) {
    TimeMgr& time = *CoreServices::Time();
    const auto timer = time.AddTimer("a", 3, false);
    time.AddTimer("zero", 0, false);
    EXPECT_EQ(timer->ToString(), "00:00:03");
    Wait(1.5);
    EXPECT_FALSE(time.GetTimeData("zero"));
    EXPECT_EQ(time.AddTimer("a", 50, false), timer);
    EXPECT_EQ(timer->curSecTime.Value(), 2);

    std::vector<int> late;
    // A listener that joins after the first tick still hears 3 first, then 2 and 1, but no 0. The
    // last wait would show a tick that came after the removal.
    timer->rxTimer.Subscribe(this, [&](int left) { late.push_back(left); });
    Wait(1.6);
    EXPECT_FALSE(time.GetTimeData("a"));
    Wait(2);
    EXPECT_THAT(late, ElementsAre(3, 2, 1));
}

TEST_F(PlayerData, ARestartedCountdownIsFreeOfTheOldOne) {
    TimeMgr& time = *CoreServices::Time();
    const auto timer = time.AddTimer("a", 2, false);
    // The same object is reused, now from 100. A countdown left over from the first start would
    // remove it after 2 seconds or make it lose time twice as fast; 30.5 seconds must leave 70.
    EXPECT_EQ(time.AddTimer("a", 100, true), timer);
    Wait(30.5);
    EXPECT_EQ(time.GetTimeData("a"), timer);
    time.RemoveTimeData("a");
    Wait(2);
    EXPECT_EQ(timer->curSecTime.Value(), 70);
}

}  // namespace
}  // namespace glacet
