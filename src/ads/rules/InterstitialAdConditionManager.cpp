/*
 * Loads the server's interstitial rules into one group and feeds that group with game events. A
 * press of the level start button adds to the play count, and a watched interstitial starts count
 * and cooldown again; IsAvailable only reads the result. The gate fetches the group anew for each
 * call, because loading replaces it.
 */
#include "ads/rules/InterstitialAdConditionManager.h"

#include "ads/AdvertisementEvents.h"
#include "framework/app/FrameworkEvents.h"
#include "framework/app/GameEventManager.h"
#include "server/records/PlacementRecords.h"

namespace glacet {

void InterstitialAdConditionDataManager::LoadData(
    const std::vector<PacketDataInterstitialAd>& packetDataList) {
    std::vector<InterstitialAdsConditionData> rules;
    rules.reserve(packetDataList.size());
    for (const PacketDataInterstitialAd& packet : packetDataList) {
        // The fields are filled by position: level, play count, cooldown in seconds.
        rules.push_back({packet.user_level, packet.play_count, static_cast<float>(packet.passed_time)});
    }
    // Destroys the previous group, so a pointer from GetData must not be kept across a load.
    _adsConditionGroup.emplace(std::move(rules));
}

InterstitialAdsConditionDataGroup* InterstitialAdConditionDataManager::GetData() {
    return _adsConditionGroup ? &*_adsConditionGroup : nullptr;
}

bool InterstitialAdConditionManager::IsAvailable(int level) const {
    const InterstitialAdsConditionDataGroup* group = _dataManager.GetData();
    // Until rules are loaded, no interstitial is available.
    return group && group->IsAvailable(level);
}

void InterstitialAdConditionManager::Initialize() {
    auto& events = Inject<IGameEventManager>();
    events.RegisterEvent<LevelStartButtonClickedEvent>(
        this, &InterstitialAdConditionManager::OnLevelStartButtonClicked);
    events.RegisterEvent<AdvertisementWatchedEvent>(this,
                                                    &InterstitialAdConditionManager::OnAdvertisementWatched);
}

void InterstitialAdConditionManager::OnLevelStartButtonClicked(const LevelStartButtonClickedEvent&) {
    InterstitialAdsConditionDataGroup* group = _dataManager.GetData();
    // Plays are counted only while at least one rule asks for them.
    if (group && group->NeedToCheckPlayCount()) group->AddCurrentPlayCount();
}

void InterstitialAdConditionManager::OnAdvertisementWatched(const AdvertisementWatchedEvent& watched) {
    InterstitialAdsConditionDataGroup* group = _dataManager.GetData();
    // A failed showing or another format leaves the count and the cooldown running.
    if (group && watched.Success && watched.AdType == Ombrix::Ads::AdType::Interstitial) group->Reset();
}

}  // namespace glacet
