/// The daily spin: one a day is free, and more cost gems or an advertisement. The server decides and pays at
/// once; the player's new balance is kept back until the reels have shown why.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "framework/ui/UiBase.h"
#include "screens/spin/UiSpin.h"
#include "server/records/PlayerRecords.h"

namespace glacet {

class Button;
class NetResult;
class Text;
class UiAdButton;
class UiBuyButton;

class DailySpinPopup final : public UiBase {
public:
    using UiBase::UiBase;

    void Init() override;
    void Enter() override;
    /// A prize that the reels had yet to show is the player's all the same.
    void Exit() override { TakePrize(); }

private:
    struct Prize {
        UiSpin::Point pointType{};
        std::int64_t rewardCnt = 0;
        /// 1 while a free spin is left.
        std::int64_t spinState = 0;
        Member userInfo;
    };

    void SetUI() const;
    void RequestSpinData(std::string appEventSource, bool isAds);
    void OnSpinReply(const NetResult& result, const std::string& appEventSource);
    void PlaySpin(Prize prize);
    void OnReelStopped();
    void TakePrize();

    Button* _freeSpin_Button = nullptr;
    UiBuyButton* _buySpin_Button = nullptr;
    UiAdButton* _adSpin_Button = nullptr;
    Text* _rewardCnt_Text = nullptr;
    std::array<UiSpin*, 3> _slots{};
    /// Set while the reels turn.
    std::optional<Prize> _prize;
    int _turningReels = 0;
};

}  // namespace glacet
