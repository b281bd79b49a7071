/*
 * Checks how the store groups and prices its offers, and how a purchase ends when the backend
 * refuses it or its answer is lost. The StoreOffers tests call the catalogue functions directly
 * and need no app, while the others launch it and press through the store. They compare the
 * balance with the requests sent, since a purchase made twice or not at all shows in one or the
 * other.
 */
#include <gmock/gmock.h>

#include "platform/net/HttpClient.h"
#include "platform/ui/Text.h"
#include "screens/lobby/LobbyTest.h"
#include "screens/store/Store_Popup.h"
#include "server/records/CatalogueRecords.h"

namespace glacet {
namespace {

using testing::ElementsAre;

// Writes each line as its counts, so a pair becomes "110 230" and a lone offer "500".
std::vector<std::string> LinesOf(const std::vector<StoreData>& offers) {
    std::vector<std::string> lines;
    for (const Store_Popup::ShopDataGroup& line : Store_Popup::GroupIntoLines(offers)) {
        lines.push_back(std::to_string(line.slot1.count));
        // The second slot is empty for a package, and for the last offer when their number is odd.
        if (line.slot2) lines.back() += ' ' + std::to_string(line.slot2->count);
    }
    return lines;
}

TEST(StoreOffers, PackagesStandAloneAndTheRestInPairs) {
    const std::vector<ShopPackageData> packages{{.Credit = 130}, {.Credit = 700}};
    // Besides the two packages there are five offers here, which make two pairs and leave 500
    // alone. The call below has four, without the one of count 2, and so the pairs fall
    // differently.
    EXPECT_THAT(LinesOf(GemOffers(packages, true)), ElementsAre("130", "700", "2 50", "110 230", "500"));
    EXPECT_THAT(LinesOf(GemOffers({}, false)), ElementsAre("50 110", "230 500"));
    EXPECT_THAT(LinesOf(CoinOffers()), ElementsAre("400 10000", "35000 500000"));
}

TEST(StoreOffers, APackageLeavesOutItsEmptyPlaces) {
    // The first place is wholly empty and the third has a quantity but no item id. Both are
    // dropped, and only item 5 with quantity 2 is left.
    const StoreData offer = StoreData::Of({.Iid2 = 5, .Quantity2 = 2, .Quantity3 = 9});
    EXPECT_THAT(offer.packageItems, ElementsAre(testing::FieldsAre(5, 2)));
}

TEST(StoreOffers, OnlyAPackagesPriceKeepsItsZeros) {
    EXPECT_EQ(StoreData::Of({.Price = 1.5f}).PriceText(), "$1.50");
    EXPECT_EQ(StoreData{.cost = 1.5f}.PriceText(), "$1.5");
    EXPECT_EQ(StoreData{.cost = 10}.PriceText(), "$10");
    // Coins are paid for in gems, so the price has no dollar sign.
    EXPECT_EQ(CoinOffers().back().PriceText(), "559");
}

using StoreTest = LobbyTest;

TEST_F(StoreTest, ARefusedExchangeChangesNothing) {
    // 600 gems are enough for the offer at 559, so the refusal comes from the backend and not from
    // a short balance.
    EnterAs("guest", {"start_gems=600"});
    Backend().AddFault(
        {.path = "ma_exchange_gem", .kind = standin::Fault::Kind::Body, .body = R"({"return_code": 7})"});
    EXPECT_TRUE(Drive("click coin\nclick buy_Button\nexpect /player/gem 600\nexpect /player/coin 3000"));
    EXPECT_TRUE(log.Contains("Fail Net Request: 7"));
    EXPECT_THAT(Sent("ma_exchange_gem", "target_id"), ElementsAre("28"));
    // Sent gives "(absent)" for a field that the request did not carry.
    EXPECT_THAT(Sent("ma_exchange_gem", "target_count"), ElementsAre("(absent)"));
}

// The cover stays on until the record has been asked for; while it cannot be had, nothing is bought unseen.
TEST_F(StoreTest, AnExchangeWithoutAnAnswerIsNotMadeAgainBeforeThePlayerHasSeenTheBalance) {
    // Enough for two purchases at 559: 1200 - 559 = 641, and 641 - 559 = 82.
    EnterAs("guest", {"start_gems=1200"});
    ASSERT_TRUE(Backend().AddFault("ma_exchange_gem cut 1") == std::nullopt);
    // The exchange goes through but its answer is lost, and the first attempt to fetch the record
    // afterwards fails too. Holding that endpoint for two seconds leaves time to see the loading
    // cover after one.
    ASSERT_TRUE(Backend().AddFault("ma_get_user_data drop 1") == std::nullopt);
    HttpClient::Current().HoldReplies("ma_get_user_data", 2);
    // buy_Button is pressed three times but buys twice. The second press only fetches the record
    // and shows the true balance of 641; the third makes the next exchange.
    EXPECT_TRUE(Drive(R"(click coin
                         click buy_Button
                         wait 1
                         expect /loading true
                         until Message
                         # shows: Your last purchase may have gone through, but its answer was lost.
                         # shows: Check your connection before you buy again.
                         expect /player/gem 1200
                         click Yes_Button
                         click buy_Button
                         until Message
                         # shows: You now have 641 gems and 503,000 coins.
                         expect /player/gem 641
                         # shows: 503,000
                         click Yes_Button
                         click buy_Button
                         expect /ui ["LobbySceneUi","Store"]
                         expect /player/gem 82)"));
    EXPECT_THAT(Sent("ma_exchange_gem", "target_id"), ElementsAre("28", "28"));
}

TEST_F(StoreTest, APaidReceiptWithoutAReplyIsSentAgainAfterTheNextLogin) {
    EnterAs("guest");
    Backend().AddFault({.path = "ma_buy_jewel"});
    // The package's 130 gems are missing at first, so the balance stays at 50. After the next
    // login the receipt goes out again and makes it 50 + 130 = 180.
    ASSERT_TRUE(
        Drive("click gem\nclick Package_Button\nclick Buy_Button\nuntil Message\nexpect /player/gem 50"));
    EnterAs("guest");
    EXPECT_TRUE(Drive("wait 1\nexpect /player/gem 180\n# shows: 180"));
}

TEST_F(StoreTest, TheCoinStoreKeepsItsAdCardWhenTheChargesAreUsedUpAndShowsItDisabled) {
    // The button's picture, and the colours of its label's outline and of its letters' feet.
    const auto look = [] {
        // Looks the button up on each call, so the same lambda serves before and after the charges
        // are used.
        SceneObject& button = Named("ad_Button");
        const TextStyle& label = button.GetComponentInChildren<Text>()->style;
        return std::tuple(SpriteOf(button), label.outlineColor, label.bottomColor);
    };
    EnterAs("guest");
    ASSERT_TRUE(Drive("click coin\nwait 2"));
    // Taken while the button still works, so that the later colours can be compared with these and
    // need no fixed values.
    const auto enabled = look();
    EXPECT_EQ(std::get<0>(enabled), "UiButtonSmallOrange");
    // Each advertisement pays 400 coins, so three of them raise the balance from 3000 to 4200 and
    // use up the charges.
    for (int charge = 0; charge < 3; ++charge) {
        ASSERT_TRUE(Drive("click ad_Button\nwait 6\nclick Close_Button\nwait 3"));
    }
    EXPECT_TRUE(Drive("expect /player/coin 4200\n# shows: Watch Ads"));
    EXPECT_FALSE(Drive("click ad_Button"));
    const auto disabled = look();
    EXPECT_EQ(std::get<0>(disabled), "UiButtonSmallGrey");
    EXPECT_NE(std::get<1>(disabled), std::get<1>(enabled));
    EXPECT_NE(std::get<2>(disabled), std::get<2>(enabled));
}

}  // namespace
}  // namespace glacet
