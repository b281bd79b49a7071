/// A button that offers a reward for watching an advertisement. It grants gems and coins itself; any other
/// reward is for the screen to give when the button reports a success. Its template is `Widgets/AdButton`.
#pragma once

#include <optional>
#include <string>

#include "ads/AdsEventType.h"
#include "ads/offers/AdRecords.h"
#include "platform/reactive/Observable.h"
#include "platform/scene/Component.h"
#include "screens/rewarded/RewardedAd.h"

namespace glacet {

class Button;
class Image;
class Text;
enum class CurrencyType;

class UiAdButton final : public Component {
public:
    struct AdReward {
        /// The advertisement was watched to its end.
        bool IsSuccess = false;
        /// The offer's first reward, also when it was not earned.
        std::optional<OmbrixAds::Data::Reward> Reward;
        /// The ad-reward server has counted the reward; a success may lack it, for the claim may fail.
        bool IsClaimed = false;

        /// For an offer of extra moves.
        [[nodiscard]] int Moves() const;
    };

    /// Needs a button on or below its object. `AdReward_Image`, `AdRewardCnt_Text` and `AdMsg_Text` may be
    /// left out.
    void Configure(const Properties& properties) override;

    void Init(const std::string& msg, CurrencyType currency, AdsEventType adEventType);
    /// Shows the whole widget while the placement is available, and hides it otherwise.
    void ActivateButtonIfAdsEnable();

    /// One report for each click.
    Observable<AdReward>& OnClickAsObservable() { return _rxViewAds; }
    [[nodiscard]] Button* UiButton() const { return _adButton; }
    /// From a click until its report, which comes a moment after the cover has been taken off.
    [[nodiscard]] bool IsBusy() const { return _isBusy; }

private:
    void Clk_ViewAds();
    void Report(RewardedAd::Outcome outcome);
    [[nodiscard]] bool IsAvailable() const;

    Button* _adButton = nullptr;
    Image* _reward_Image = nullptr;
    Text* _rewardCnt_Text = nullptr;
    Text* _msg_Text = nullptr;
    Subject<AdReward> _rxViewAds;
    AdsEventType _adsId{};
    CurrencyType _currency{};
    bool _isBusy = false;
};

}  // namespace glacet
