/*
 * Drives the two widgets that offer a reward for watching an ad, and the conversion of a reward
 * into moves. UiAdButtonTest builds a button on a canvas of its own, and scripts then click it,
 * sit through or close the ad, and look at the player's balance. The button's outcomes are
 * collected in reports, to be compared once the script has ended. AdGroup is put through a similar
 * script but hands its outcome to a callback and leaves the balance alone.
 */
#include <climits>

#include "ads/AdsTest.h"
#include "platform/scene/Template.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "screens/legacy/AdGroup.h"
#include "screens/rewarded/UiAdButton.h"
#include "server/player/DataMgr.h"

namespace glacet {
namespace {

using testing::ElementsAre;

class UiAdButtonTest : public AdsTest {
protected:
    // Needs a login first, as both callers do. The subscription is tied to the fixture, and
    // value() demands that a report carries its reward even when the view was cancelled.
    void Offer(CurrencyType currency, AdsEventType placement) {
        SceneObject* canvas = SceneObject::Create("Offer");
        canvas->AddComponent<Canvas>()->sortingOrder = 10;
        button = Instantiate("Widgets/AdButton", canvas)->GetComponent<UiAdButton>();
        button->Init("Free stuff", currency, placement);
        button->OnClickAsObservable().Subscribe(this, [this](const UiAdButton::AdReward& report) {
            reports.emplace_back(report.IsSuccess, report.Reward.value().Quantity);
        });
    }

    UiAdButton* button = nullptr;
    // Success and quantity of each report, in the order of arrival.
    std::vector<std::pair<bool, std::int64_t>> reports;
};

// Closing the ad after a wait of 1 cancels it and leaves the gems at 50; closing it after 6 counts
// as watched and adds 2.
TEST_F(UiAdButtonTest, ACancelledViewCanBeTriedAgainAndAWatchedOneUsesUpTheOffer) {
    LogIn();
    Offer(CurrencyType::Gem, AdsEventType::GEM_STORE);
    ASSERT_TRUE(Drive(R"(# shows: Free stuff
                         click Ad_Button
                         wait 1
                         click Close_Button
                         wait 1
                         expect /player/gem 50
                         click Ad_Button
                         expect /loading true
                         wait 6
                         click Close_Button
                         wait 1
                         expect /loading false
                         expect /player/gem 52)"));
    // The cancelled view reports the quantity 2 as well, so a receiver has to look at the success
    // flag before it uses the amount.
    EXPECT_THAT(reports, ElementsAre(std::pair{false, 2}, std::pair{true, 2}));
    EXPECT_THAT(AcceptedEvents(), ElementsAre("registered", R"(reward_ads_impression purpose="GEM_STORE")",
                                              R"(reward_ads_canceled purpose="GEM_STORE")",
                                              R"(reward_ads_impression purpose="GEM_STORE")",
                                              R"(reward_ads_finished purpose="GEM_STORE")"));
    EXPECT_FALSE(button->UiButton()->IsInteractable());
    // Once the offer is used up, asking the button to activate itself hides it instead.
    button->ActivateButtonIfAdsEnable();
    EXPECT_FALSE(button->Object().IsActiveSelf());
}

TEST_F(UiAdButtonTest, TheRewardIsGrantedThoughTheClaimFailsAndTheButtonHasGone) {
    LogIn();
    Offer(CurrencyType::Coin, AdsEventType::COIN_STORE);
    AddFault("requestAdReward 500");
    ASSERT_TRUE(Drive("click Ad_Button\nwait 6"));
    // The button goes while the ad is still open, so neither the grant nor the end of the loading
    // state may depend on it.
    button->Object().Destroy();
    EXPECT_TRUE(Drive("click Close_Button\nwait 1\nexpect /loading false\nexpect /player/coin 3400"));
}

// The quantity has 64 bits and may be negative; Moves() brings it into 0 to 999, so -3 gives 0 and
// INT_MAX gives 999.
TEST(AdRewardTest, ItsMovesAreANumberThatTheBoardCanTake) {
    const auto moves = [](std::int64_t quantity) {
        OmbrixAds::Data::Reward reward;
        reward.Quantity = quantity;
        return UiAdButton::AdReward{true, reward}.Moves();
    };
    EXPECT_EQ(moves(-3), 0);
    EXPECT_EQ(moves(INT_MAX), 999);
}

using AdGroupTest = AdsTest;

TEST_F(AdGroupTest, ItReportsTheClaimAndGrantsNothingItself) {
    LogIn();
    SceneObject* canvas = SceneObject::Create("Offer");
    canvas->AddComponent<Canvas>()->sortingOrder = 10;
    auto* group = Instantiate("Widgets/AdGroup", canvas)->GetComponent<AdGroup>();
    std::vector<bool> claims;
    group->Init(AdsEventType::GEM_STORE, AdGroup::AreaType::START_POPUP, AdGroup::RewardType::GEM,
                {this, [&claims](AdGroup&, bool isClaimed, const auto&) { claims.push_back(isClaimed); }});

    // The offer has one charge.
    EXPECT_TRUE(Drive(R"(# shows: x2
                         click ad_btn
                         wait 6
                         click Close_Button
                         wait 1
                         click ad_btn
                         wait 1
                         # hides: STAND-IN
                         expect /player/gem 50)"));
    // The second click finds the charge spent and still calls back, with false, so the owner hears
    // of each click. The gems stay at 50 after a successful claim because granting is up to the
    // callback's owner.
    EXPECT_THAT(claims, ElementsAre(true, false));
}

}  // namespace
}  // namespace glacet
