/// The gate before the interstitial of a level start, and the holder of its rules. Both are bound in the
/// container by their interfaces.
#pragma once

#include <optional>
#include <vector>

#include "ads/rules/InterstitialAdsConditionDataGroup.h"
#include "platform/inject/Container.h"

namespace glacet {

struct AdvertisementWatchedEvent;
struct LevelStartButtonClickedEvent;
struct PacketDataInterstitialAd;

class IInterstitialAdConditionDataManager {
public:
    virtual ~IInterstitialAdConditionDataManager() = default;

    /// Starts the count and the cooldown again.
    virtual void LoadData(const std::vector<PacketDataInterstitialAd>& packetDataList) = 0;
    /// Null until rules have been loaded.
    [[nodiscard]] virtual InterstitialAdsConditionDataGroup* GetData() = 0;
};

class IInterstitialAdConditionManager {
public:
    virtual ~IInterstitialAdConditionManager() = default;

    [[nodiscard]] virtual bool IsAvailable(int level) const = 0;
};

class InterstitialAdConditionDataManager final : public IInterstitialAdConditionDataManager {
public:
    void LoadData(const std::vector<PacketDataInterstitialAd>& packetDataList) override;
    [[nodiscard]] InterstitialAdsConditionDataGroup* GetData() override;

private:
    std::optional<InterstitialAdsConditionDataGroup> _adsConditionGroup;
};

class InterstitialAdConditionManager final : public IInterstitialAdConditionManager,
                                             public IInitializable,
                                             public IDisposable,
                                             public Owner {
public:
    [[nodiscard]] bool IsAvailable(int level) const override;
    void Initialize() override;
    void Dispose() override { RestartLifetime(); }

private:
    void OnLevelStartButtonClicked(const LevelStartButtonClickedEvent&);
    void OnAdvertisementWatched(const AdvertisementWatchedEvent& watched);

    IInterstitialAdConditionDataManager& _dataManager = Inject<IInterstitialAdConditionDataManager>();
};

}  // namespace glacet
