#include <gmock/gmock.h>

#include "framework/app/CoreServices.h"
#include "framework/ui/UiMgr.h"
#include "platform/net/HttpClient.h"
#include "platform/ui/Button.h"
#include "platform/ui/Pointer.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/ScrollList.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "screens/friends/Ask_Popup.h"
#include "screens/friends/UiRankSlot.h"
#include "screens/lobby/LobbyTest.h"
#include "server/net/NetMgr.h"
#include "server/player/DataMgr.h"
#include "server/protocol/Packets.h"

namespace glacet {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class FriendsTest : public LobbyTest {
protected:
    static ScrollList& List(std::string_view name) { return *Named(name).GetComponent<ScrollList>(); }

    /// Scrolls to the line.
    static SceneObject& Line(std::string_view list, int index) {
        List(list).ScrollTo(index);
        return *List(list).CellAt(index);
    }

    /// Of several buttons of one name, the driver would press the topmost.
    static testing::AssertionResult ClickIn(SceneObject& line, const std::string& name) {
        SceneObject* button = line.Find(name);
        button->name = "Chosen";
        const testing::AssertionResult clicked = Drive("click Chosen");
        button->name = name;
        return clicked;
    }

    static std::vector<std::string> Cards() {
        std::vector<std::string> cards;
        for (int index = 0; index < List("rankScroll").Count(); ++index) {
            SceneObject& card = Line("rankScroll", index);
            cards.push_back(TextOf("name_Text", &card) + ' ' + TextOf("collectLevel_Text", &card) + ' ' +
                            SpriteOf(*card.Find("medal_Image")));
        }
        return cards;
    }

    static bool OffersBonus(int card) {
        return Line("rankScroll", card).Find("collect_Button")->IsActiveSelf();
    }
    static void AskForLives() { CoreServices::Ui()->OpenPopup<Ask_Popup>(UiType::ASk); }
    static bool IsTicked(int line, const char* slot) {
        return Line("Items", line).Find(slot)->GetComponent<Toggle>()->IsOn();
    }
};

TEST_F(FriendsTest, TheBarListsFriendsByLevelWithAKoreanNameInFull) {
    EnterAs("facebook");
    EXPECT_THAT(Cards(),
                ElementsAre("Alexa.. Lv.41 medal_gold", "Priya Lv.34 medal_silver", "Anna Lv.23 medal_bronze",
                            "서윤 Lv.17 ", "Noah Lv.12 ", "Mateo Lv.8 ", "Zoe Lv.3 ", "Robin Lv.1 "));
    EXPECT_FALSE(OffersBonus(7)) << "the player's own card";

    SceneObject& korean = Line("rankScroll", 3);
    ASSERT_TRUE(Drive("wait 1"));
    EXPECT_EQ(korean.Find("name_Text")->GetComponent<Text>()->style.font, Font::Korean);
    EXPECT_NE(korean.Find("user_Image")->GetComponent<RawImage>()->texture, nullptr);
}

TEST_F(FriendsTest, StartingALevelShowsItsRankingOverThatPopupOnly) {
    EnterAs("facebook", {"start_level=2"});
    DataMgr& data = *CoreServices::Data();
    data.LevelRankDic["1"] = {
        {900, "stranger"}, {12'000, data.Friends[2].Uid}, {1500, data.User.Uid}, {10, data.Friends[1].Uid}};
    data.LevelRankDic.erase("2");

    ASSERT_TRUE(Drive("click Level_1"));
    EXPECT_THAT(Cards(), ElementsAre("Anna 12,000 medal_gold", "Robin 1,500 medal_silver",
                                     " 900 medal_bronze", "Priya 10 "));
    EXPECT_FALSE(OffersBonus(0));
    const auto isBarOnTop = [] {
        return Pointer::ControlAt(Named("mail_Button").WorldRect().Center()) != nullptr;
    };
    EXPECT_TRUE(isBarOnTop());
    ASSERT_TRUE(Drive("click dailySpin_Button"));
    EXPECT_FALSE(isBarOnTop());

    ASSERT_TRUE(Drive("click Close_Button\nclick Close_Button\nclick Level_2"));
    EXPECT_THAT(Cards(), ElementsAre("Robin 0 "));
}

TEST_F(FriendsTest, ABonusIsPaidOnceInThirtyHours) {
    EnterAs("facebook");
    const std::int64_t coins = CoreServices::Data()->User.Coin() + CoreServices::Data()->Friends[0].StarPoint;
    ASSERT_TRUE(ClickIn(Line("rankScroll", 0), "collect_Button"));
    ASSERT_TRUE(Drive("# shows: Send coins!\nclick Send_Button"));
    EXPECT_EQ(StateAt("/player/coin"), coins);
    EXPECT_EQ(Backend().CurrentAccount()->coins, coins);
    EXPECT_FALSE(OffersBonus(0));
    EXPECT_TRUE(OffersBonus(1));

    ASSERT_TRUE(Drive("click Level_1\nclick Close_Button"));
    EXPECT_FALSE(OffersBonus(0)) << "after the list was built again";
    EnterAs("facebook", {}, "--set clock.skip_seconds=108000");
    EXPECT_TRUE(OffersBonus(0));
}

TEST(FriendBonusReply, TheLastElementCountsAndRubbishPaysNothing) {
    EXPECT_EQ(
        UiRankSlot::getCollectCoin(R"(<a><GLACET collect_reward="1"/><GLACET collect_reward="42"/></a>)"),
        42);
    for (const char* reply : {"", "{}", "<a/>", "<GLACET/>", R"(<GLACET collect_reward="many"/>)"}) {
        EXPECT_EQ(UiRankSlot::getCollectCoin(reply), std::nullopt) << reply;
    }
}

TEST_F(FriendsTest, EachKindOfMessageIsAnsweredInItsOwnWay) {
    EnterAs("facebook");
    EXPECT_EQ(TextOf("messageCnt_Text"), "7");
    ASSERT_TRUE(Drive("click mail_Button\n# shows: Received 5 Messages"));
    std::vector<std::string> rows;
    for (int row = 0; row < 5; ++row) rows.push_back(TextOf("msg_Text", &Line("Items", row)));
    EXPECT_THAT(rows, ElementsAre("2  friends have\nrequested a key", "2  friends have\nrequested a life",
                                  "1  friends gave\nyou coins", "1  friends gave\nyou lives.",
                                  "1  friends needs a heart,\ncan you help"));

    ASSERT_TRUE(ClickIn(Line("Items", 2), "Receive_Button"));
    ASSERT_TRUE(Drive("# shows: Received 4 Messages"));
    ASSERT_TRUE(ClickIn(Line("Items", 0), "Receive_Button"));
    ASSERT_TRUE(Drive("# shows: Check key from Robin\nclick Send_Button"));
    EXPECT_THAT(Sent("m_key_send2", "serialized"), ElementsAre("10150000000001=3&10150000000004=2"));
    ASSERT_TRUE(ClickIn(Line("Items", 0), "Receive_Button"));
    ASSERT_TRUE(Drive(R"(# shows: Send life!
                         click Send_Button
                         click Receive_Button
                         # shows: Send life!
                         # shows: Help a friend with an extra life
                         # hides: Ask your friends
                         click Send_Button
                         # shows: Received 1 Messages
                         # shows: you lives.)"));
    EXPECT_THAT(Sent("m_send_gift", "sendtype"), ElementsAre("request", "normal"));

    // The gifts, which ask for no answer, are delivered once, and paid for once.
    EnterAs("facebook");
    EXPECT_EQ(TextOf("messageCnt_Text"), "0");
    EXPECT_EQ(CoreServices::Data()->User.Coin(), 3100);
}

TEST_F(FriendsTest, AReplyRemovesTheRowThatItAnswersWhenAnotherWentFirst) {
    EnterAs("facebook");
    ASSERT_TRUE(Drive("click mail_Button"));
    ASSERT_TRUE(ClickIn(Line("Items", 4), "Receive_Button"));
    // The answer waits behind another request, whose reply takes the cover off before the answer's.
    HttpClient::Current().HoldReplies("ma_get_version", 1);
    HttpClient::Current().HoldReplies("m_send_gift", 2);
    CoreServices::Net()->Send(Protocols::CheckVersion{});
    ASSERT_TRUE(Drive("click Send_Button\nwait 1.5"));
    ASSERT_TRUE(ClickIn(Line("Items", 2), "Receive_Button"));
    ASSERT_TRUE(Drive("wait 3\n# shows: Received 3 Messages"));
    std::vector<std::string> rows;
    for (int row = 0; row < 3; ++row) rows.push_back(TextOf("msg_Text", &Line("Items", row)));
    EXPECT_THAT(rows, ElementsAre("2  friends have\nrequested a key", "2  friends have\nrequested a life",
                                  "1  friends gave\nyou lives."));
}

TEST_F(FriendsTest, AskingForLivesNeedsAFriendAndSendsARequest) {
    EnterAs("facebook", {"friend_count=5"});
    AskForLives();
    EXPECT_EQ(List("Items").Count(), 3);
    EXPECT_FALSE(Line("Items", 2).Find("askSlot_right")->IsActiveSelf());
    EXPECT_FALSE(Drive("wait 0.5\nclick Send_Button"));
    EXPECT_FALSE(Drive("click askSlot_Left\nclick askSlot_Left\nclick Send_Button"));

    ASSERT_TRUE(Drive("click SelectAll_Toggle\nclick askSlot_Left"));
    EXPECT_FALSE(Named("SelectAll_Toggle").GetComponent<Toggle>()->IsOn());
    EXPECT_TRUE(Drive(R"(click Send_Button
                         # shows: To 4 friends
                         click Send_Button
                         expect /ui ["LobbySceneUi"])"));
    EXPECT_THAT(Sent("m_send_gift", "sendtype"), ElementsAre("request"));
    EXPECT_THAT(Sent("m_send_gift", "recvURL"), ElementsAre(HasSubstr(CoreServices::Data()->Friends[0].Uid)));
}

TEST_F(FriendsTest, AThousandFriendsScrollThroughAFewRowsThatKeepEachSelection) {
    EnterAs("facebook", {"friend_count=1000"});
    const auto rowsAfterScrolling = [](std::string_view name) {
        for (int line = 0; line < List(name).Count(); line += 7) Line(name, line);
        return List(name).Content()->Children().size();
    };
    EXPECT_EQ(List("rankScroll").Count(), 1001);
    EXPECT_LE(rowsAfterScrolling("rankScroll"), 5);

    AskForLives();
    ASSERT_TRUE(Drive("wait 0.5"));
    ASSERT_TRUE(ClickIn(Line("Items", 0), "askSlot_right"));
    EXPECT_EQ(List("Items").Count(), 500);
    EXPECT_LE(rowsAfterScrolling("Items"), 7);
    for (int line = 490; line < 500; ++line) EXPECT_FALSE(IsTicked(line, "askSlot_right"));
    EXPECT_TRUE(IsTicked(0, "askSlot_right"));
    EXPECT_TRUE(Drive("click Send_Button\n# shows: To 1 friend:"));
}

}  // namespace
}  // namespace glacet
