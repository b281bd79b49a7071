/// The state that the formats of every SDK keep: their unit, their loader, how far the show has come, and the
/// caller who waits for its answer.
#pragma once

#include "ads/service/IAdvertisement.h"
#include "ads/service/RetryingAdLoader.h"

namespace glacet::Ombrix::Ads {

class AdvertisementBase : public IAdvertisement, public Owner {
public:
    [[nodiscard]] Ads::AdType AdType() const override { return _adType; }
    [[nodiscard]] const std::string& AdUnitId() const override { return _adUnitId; }

    void Initialize(Ads::AdType adType, std::string adUnit) override;
    void LoadAd() override { _loader.Load(); }
    [[nodiscard]] bool IsRunning() const override { return _isRunning; }
    [[nodiscard]] bool IsShowing() const override { return _isShowing; }
    [[nodiscard]] std::int64_t GetWatchedTime() const override;

protected:
    explicit AdvertisementBase(RetryingAdLoader::Policy policy);

    /// One request to the SDK.
    virtual void RequestLoad() = 0;
    /// The last retry has failed. Unless this is overridden, a show that waits for it ends with nothing
    /// shown.
    virtual void OnGaveUpLoading();

    void BeginShow(ResultCallback resultCallback);
    /// Calls the waiting caller, if there still is one. The caller may begin the next show from there.
    void Answer(bool success, bool canceled);
    void EndShow(bool success, bool canceled);
    void EndShowWithoutAnswer();
    /// Forgets the load under way, and answers a waiting caller that nothing was shown.
    void CancelLoading();

    RetryingAdLoader _loader;
    bool _isShowing = false;

private:
    Ads::AdType _adType = Ads::AdType::None;
    std::string _adUnitId;
    ResultCallback _resultEvent;
    bool _isRunning = false;
};

/// A format that covers the screen. Only the player can close it.
class FullScreenAdvertisement : public AdvertisementBase {
public:
    void Initialize(Ads::AdType adType, std::string adUnit) override;
    void Close() override;
    [[nodiscard]] std::int64_t GetWatchedTime() const override { return _watchedTime; }

protected:
    FullScreenAdvertisement() : AdvertisementBase(RetryingAdLoader::kFullScreen) {}

    /// Asks the SDK to put the advertisement on screen.
    virtual void RequestShow() = 0;

    /// Puts a show that is waiting on screen.
    void ShowAd();
    void OnLoaded();

private:
    std::int64_t _watchedTime = 0;
};

}  // namespace glacet::Ombrix::Ads
