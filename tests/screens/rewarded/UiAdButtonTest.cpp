#include "ads/AdsTest.h"
#include "platform/scene/Template.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "screens/rewarded/UiAdButton.h"
#include "server/player/DataMgr.h"

namespace glacet {
namespace {

using testing::ElementsAre;

class UiAdButtonTest : public AdsTest {
protected:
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
    std::vector<std::pair<bool, std::int64_t>> reports;
};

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
    EXPECT_THAT(reports, ElementsAre(std::pair{false, 2}, std::pair{true, 2}));
    EXPECT_THAT(AcceptedEvents(), ElementsAre("registered", R"(reward_ads_impression purpose="GEM_STORE")",
                                              R"(reward_ads_canceled purpose="GEM_STORE")",
                                              R"(reward_ads_impression purpose="GEM_STORE")",
                                              R"(reward_ads_finished purpose="GEM_STORE")"));
    EXPECT_FALSE(button->UiButton()->IsInteractable());
    button->ActivateButtonIfAdsEnable();
    EXPECT_FALSE(button->Object().IsActiveSelf());
}

TEST_F(UiAdButtonTest, TheRewardIsGrantedThoughTheClaimFailsAndTheButtonHasGone) {
    LogIn();
    Offer(CurrencyType::Coin, AdsEventType::COIN_STORE);
    AddFault("requestAdReward 500");
    ASSERT_TRUE(Drive("click Ad_Button\nwait 6"));
    button->Object().Destroy();
    EXPECT_TRUE(Drive("click Close_Button\nwait 1\nexpect /loading false\nexpect /player/coin 3400"));
}

}  // namespace
}  // namespace glacet
