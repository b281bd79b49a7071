/// The root of the ad screens: it hands each promotion to the view of its format, and knows which promotions
/// are on screen. The data controller makes it and destroys it.
#pragma once

#include <set>

#include "crosspromo/ui/CrossPromotionBannerUI.h"
#include "crosspromo/ui/CrossPromotionFullScreenUI.h"

namespace glacet::Ombrix::CrossPromotion::inline UI {

class CrossPromotionUI final : public Component {
public:
    void Configure(const Properties& properties) override;
    /// The controller and the analytics must outlive the object.
    void Initialize(ICrossPromotionController& controller, ICrossPromotionAnalytics& analytics,
                    const CrossPromotionConfig& config);

    void Preload(const AdInfo& adInfo, const AdResource& preloadData, PreparedCallback preparedCallback,
                 ErrorCallback timeOutCallback);
    /// `successCallback` runs when the promotion has been watched; `fallbackCallback` at once, when its media
    /// cannot be shown.
    void Show(const AdInfo& adInfo, const AdResource& resource, AdInfoCallback successCallback,
              const Action<AdType>& fallbackCallback);
    void Close(const AdInfo& adInfo, const AdInfoCallback& closeCallback);
    [[nodiscard]] bool IsShowing(const AdInfo& adInfo) const { return _showingList.contains(adInfo.Id); }

private:
    /// Null for a format that does not cover the screen.
    [[nodiscard]] CrossPromotionFullScreenUI* ScreenOf(AdType type) const;
    void SetShowing(const AdInfo& adInfo, bool isShowing);

    SceneObject* _uiObject = nullptr;
    CrossPromotionBannerUI* _bannerUI = nullptr;
    CrossPromotionInterstitialUI* _interstitialUI = nullptr;
    CrossPromotionRewardUI* _rewardUI = nullptr;
    std::set<int> _showingList;
};

}  // namespace glacet::Ombrix::CrossPromotion::inline UI
