/// The older widget that offers a reward for an advertisement. It grants nothing: its callback does. Its
/// template is `Widgets/AdGroup`.
#pragma once

#include <cstdint>
#include <optional>

#include "ads/AdsEventType.h"
#include "ads/offers/AdRecords.h"
#include "platform/reactive/Event.h"
#include "platform/scene/Component.h"

namespace glacet {

class Button;
class SpriteRenderer;
class Text;

class AdGroup final : public Component {
public:
    enum class AreaType { NONE, JEWEL_POPUP, COIN_POPUP, START_POPUP, CLEAR_POPUP, FAIL_POPUP };
    enum class RewardType { NONE = -1, COIN, LIFE, GEM, IN_GAME_ITEM, MOVE };
    /// Told whether the reward was claimed, and what it is.
    using Callback = Action<AdGroup&, bool, const std::optional<OmbrixAds::Data::Reward>&>;

    /// Needs `ad_btn` and `reward_spr`; `rewardCnt_Label` and `adsLock_Go` may be left out.
    void Configure(const Properties& properties) override;

    void Init(AdsEventType adsType, AreaType area, RewardType reward, Callback callback);
    void SetMsg(AreaType area, std::int64_t cnt);
    void SetReward(RewardType reward);
    void SetEnableBtn(bool isButtonEnabled);
    void ShowAds(AdsEventType placement);

    bool isEnable = false;
    AdsEventType adsId{};
    Action<AdGroup&> callback_Click;

private:
    void Clk_Ads();
    void RunAdsCallback(bool isSuccess, AdsEventType placement);

    Button* _ad_btn = nullptr;
    SpriteRenderer* _reward_spr = nullptr;
    Text* _rewardCnt_Label = nullptr;
    SceneObject* _adsLock_Go = nullptr;
    Callback _callBack;
};

}  // namespace glacet
