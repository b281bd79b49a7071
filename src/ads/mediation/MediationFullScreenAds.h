/// The mediation SDK's two full-screen formats. Each keeps an advertisement loaded ahead; a show that finds
/// none waits for the load.
#pragma once

#include "ads/service/AdvertisementBase.h"
#include "platform/services/MediationSdk.h"

namespace glacet::Ombrix::Ads {

class MediationFullScreenAds : public FullScreenAdvertisement {
public:
    void Initialize(Ads::AdType adType, std::string adUnit) override;
    void Show(ResultCallback resultCallback, const std::any& adEventData) override;
    [[nodiscard]] bool IsAdReady() const override { return _sdk.IsReady(_format, AdUnitId()); }

protected:
    MediationFullScreenAds(IMediationSdk& sdk, MediationFormat format) : _sdk(sdk), _format(format) {}

private:
    /// The player has closed the advertisement.
    virtual void OnHidden() = 0;
    virtual void OnDisplayFailed() = 0;

    void RequestLoad() override { _sdk.Load(_format, AdUnitId()); }
    void RequestShow() override { _sdk.Show(_format, AdUnitId()); }

    IMediationSdk& _sdk;
    MediationFormat _format;
};

class MediationInterstitialAds final : public MediationFullScreenAds {
public:
    explicit MediationInterstitialAds(IMediationSdk& sdk)
        : MediationFullScreenAds(sdk, MediationFormat::Interstitial) {}

    using MediationFullScreenAds::CancelLoading;

private:
    void OnHidden() override;
    void OnDisplayFailed() override;
};

/// Answers when the reward is earned, which may be before the player closes it.
class MediationRewardedAds final : public MediationFullScreenAds {
public:
    explicit MediationRewardedAds(IMediationSdk& sdk)
        : MediationFullScreenAds(sdk, MediationFormat::Rewarded) {}

    void StopLoading() { CancelLoading(); }

private:
    void OnHidden() override;
    void OnDisplayFailed() override;
    void LoadNextFrame();
};

}  // namespace glacet::Ombrix::Ads
