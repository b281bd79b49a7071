/// The mediation SDK's two formats that lie over the game. Each answers when it appears, and then stays, and
/// counts as running, until it is closed. The SDK refreshes what is in them.
#pragma once

#include <optional>

#include "ads/service/AdvertisementBase.h"
#include "platform/services/MediationSdk.h"

namespace glacet {
class IGameEventManager;
}

namespace glacet::Ombrix::Ads {

/// Passed as the `adEventData` of a show: where the medium rectangle goes, as the SDK measures it.
struct AdMRECData {
    float X = 0;
    float Y = 0;
};

class MediationViewAds : public AdvertisementBase {
public:
    void Initialize(Ads::AdType adType, std::string adUnit) override;
    void Show(ResultCallback resultCallback, const std::any& adEventData) override;
    [[nodiscard]] bool IsAdReady() const override { return _isLoaded; }

protected:
    MediationViewAds(IMediationSdk& sdk, MediationFormat format);

    void RequestLoad() override { _sdk.Load(_format, AdUnitId()); }
    void ShowView() { _sdk.Show(_format, AdUnitId()); }
    void HideView() { _sdk.Hide(_format, AdUnitId()); }

    IMediationSdk& _sdk;

private:
    /// A show has been accepted, and has not looked for a loaded advertisement yet.
    virtual void OnRequested(const std::any& /*adEventData*/) {}
    /// The view is wanted and loaded; again with each refresh.
    virtual void Appear() = 0;

    void OnLoaded();
    void OnGaveUpLoading() override;

    MediationFormat _format;
    bool _isLoaded = false;
};

class MediationBannerAds final : public MediationViewAds {
public:
    MediationBannerAds(IMediationSdk& sdk, IGameEventManager& gameEventManager);

    using MediationViewAds::CancelLoading;

    /// A show that has not appeared yet is not answered.
    void Close() override;

private:
    void RequestLoad() override;
    void Appear() override;

    IGameEventManager& _gameEventManager;
};

/// Counts as showing from the request on.
class MediationMRECAds final : public MediationViewAds {
public:
    explicit MediationMRECAds(IMediationSdk& sdk) : MediationViewAds(sdk, MediationFormat::MediumRectangle) {}

    using MediationViewAds::CancelLoading;

    /// A show that has not appeared yet is answered as not shown, for the facade is busy until then.
    void Close() override;

private:
    void RequestLoad() override;
    void OnRequested(const std::any& adEventData) override;
    void Appear() override;

    std::optional<AdMRECData> _adMRecData;
};

}  // namespace glacet::Ombrix::Ads
