/// The catalogue of advertising offers: the format of each placement, what it rewards, and whether it has a
/// charge left. An ads id is the value of an `AdsEventType`. Until the first catalogue arrives every offer is
/// available and rewards nothing.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string_view>

#include "ads/AdType.h"
#include "ads/AdsEventType.h"
#include "ads/offers/AdRecords.h"
#include "ads/offers/AdTimerData.h"
#include "framework/app/MonoSingleton.h"

namespace glacet {
class IHeaderBiddingManager;
}

namespace glacet::OmbrixAds {

class AdRewardRequest;
class IAdSetting;

/// Lets a placement be named by its enumerator or by its number.
struct AdsId {
    AdsId(int id) : value(id) {}
    AdsId(AdsEventType placement) : value(static_cast<int>(placement)) {}

    int value;
};

class AdsDataMgr final : public MonoSingleton<AdsDataMgr> {
public:
    /// Whether the server accepted the claim, the ads id, and a list that is always empty.
    using RewardCallback = Action<bool, int, const std::vector<Data::Content>&>;

    AdsDataMgr();
    ~AdsDataMgr() override;

    /// After each login. Asks for the catalogue.
    void Init(std::shared_ptr<const IAdSetting> setting);
    /// `callback` runs after a failure too.
    void RequestAdsInfo(Action<> callback = {});
    /// Claims a watched advertisement's reward. Whatever the server says, a charge is taken and the catalogue
    /// is read again before `callBack` runs.
    void RequestAdsReward(AdsId adsId, RewardCallback callBack);

    [[nodiscard]] Ombrix::Ads::AdType GetAdsType(AdsId adsId) const;
    bool IsAdsAvailable(AdsId adsId);
    /// Whether the player is past the levels that are free of interstitials.
    [[nodiscard]] bool IsEnableInterstitialAd() const;

    /// The offer's first reward, and the sum of the quantities of all of them.
    [[nodiscard]] std::optional<Data::Reward> GetAdsRewardData(AdsId adsId) const;
    [[nodiscard]] std::int64_t GetAdsRewardCnt(AdsId adsId) const;
    [[nodiscard]] Data::RewardList GetAdsRewardList(AdsId adsId) const;
    /// Null when there is none. An item lasts until the next catalogue.
    [[nodiscard]] const Data::Item* GetAdsItem(std::string_view adsId) const;
    [[nodiscard]] Data::AdTimerData* GetTimeData(AdsId adsId);

    void EnableHeaderBiddingTestMode();
    void EnableHeaderBiddingTestProfile();

private:
    void OnAdsInfo(const Data::AdsResData* reply);
    void RegisterOffer(const std::string& key, const Data::Item& item);
    void UpdateTimer(int adsId, const Data::Conditions& conditions);

    std::shared_ptr<const IAdSetting> _setting;
    std::unique_ptr<AdRewardRequest> _adRewardRequest;
    std::unique_ptr<IHeaderBiddingManager> _headerBiddingManager;
    Data::AdsResData _adsData;
    std::map<int, Data::AdTimerData> _timerDataTable;
    std::map<int, Ombrix::Ads::AdType> _adsTypeDic;
};

}  // namespace glacet::OmbrixAds
