/*
 * Keeps the last catalogue received and answers questions about its offers. A reply is copied into
 * `_adsData`, then each active offer is registered by type with the advertisement and header
 * bidding managers and given a timer if it has a charge period; an event then announces the data.
 * A claim goes out with the catalogue's own item, and its answer leads to another catalogue
 * request. Types and timers are kept by numeric id and outlive a catalogue, while items are looked
 * up by the text of the id.
 */
#include "ads/offers/AdsDataMgr.h"

#include <algorithm>

#include "ads/AdvertisementEvents.h"
#include "ads/IAdvertisementManager.h"
#include "ads/mediation/HeaderBiddingManager.h"
#include "ads/offers/AdRequests.h"
#include "ads/offers/AdSettings.h"
#include "framework/app/GameEventManager.h"
#include "platform/inject/Container.h"

namespace glacet::OmbrixAds {
namespace {

using Ombrix::Ads::AdType;

AdType GetAdsTypeByStr(std::string_view name) {
    if (name == "inter") return AdType::Interstitial;
    if (name == "reward") return AdType::Reward;
    if (name == "banner") return AdType::Banner;
    if (name == "mrec") return AdType::MREC;
    return AdType::None;
}

// The count is fixed here because the catalogue's conditions give only times. An id without an
// enumerator also gets one charge.
int ChargesWhenFull(int adsId) {
    switch (static_cast<AdsEventType>(adsId)) {
        case AdsEventType::DAILY_JACKPOT:
        case AdsEventType::COIN_STORE: return 3;
        case AdsEventType::LIFE_STORE: return 4;
        default: return 1;
    }
}

}  // namespace

AdsDataMgr::AdsDataMgr() = default;
AdsDataMgr::~AdsDataMgr() = default;

void AdsDataMgr::Init(std::shared_ptr<const IAdSetting> setting) {
    _setting = std::move(setting);
    // Made at the first login and kept, so a later setting changes the catalogue request but not
    // the host of the claims.
    if (!_adRewardRequest) _adRewardRequest = std::make_unique<AdRewardRequest>(_setting);
    RequestAdsInfo();
}

void AdsDataMgr::RequestAdsInfo(Action<> callback) {
    if (!_setting) return callback();
    AdInfoRequest::Send(*_setting,
                        {this, [this, callback = std::move(callback)](const Data::AdsResData* reply) {
                             OnAdsInfo(reply);
                             callback();
                         }});
}

void AdsDataMgr::RequestAdsReward(AdsId adsId, RewardCallback callBack) {
    if (!_adRewardRequest) return callBack(false, adsId.value, {});
    const auto onClaimed = [this, adsId, callBack = std::move(callBack)](bool isSuccess) {
        // The charge goes before the catalogue is read again, so `callBack` already sees the lower
        // count and the new period.
        if (Data::AdTimerData* timer = GetTimeData(adsId)) timer->Used();
        RequestAdsInfo({this, [adsId, callBack, isSuccess] { callBack(isSuccess, adsId.value, {}); }});
    };
    // Without an item in the catalogue, Send answers false at once, and the steps above still run.
    _adRewardRequest->Send(GetAdsItem(std::to_string(adsId.value)), {this, onClaimed});
}

void AdsDataMgr::OnAdsInfo(const Data::AdsResData* reply) {
    _headerBiddingManager = std::make_unique<HeaderBiddingManager>();
    _headerBiddingManager->Initialize();
    // After a failure the previous catalogue stays in `_adsData`, and its timers go on.
    if (!reply) return LogError("AdsDataMgr / Request_AdsInfo / Failed to request");

    // The reply is only lent for this call, hence the copy.
    _adsData = *reply;
    const Data::ItemTable* items = reply->Items();
    if (!items) return;
    for (const auto& [key, item] : *items) {
        if (item && item->Info && item->Info->Active) RegisterOffer(key, *item);
    }
    // Fired after the loop, so a listener finds every active offer registered. A reply without an
    // item table does not get this far.
    Inject<IGameEventManager>().Fire(AdvertisementDataInitializedEvent{});
}

// Relies on OnAdsInfo having checked that `item.Info` is present and having made the header
// bidding manager. A key that is not a number costs only its own offer.
void AdsDataMgr::RegisterOffer(const std::string& key, const Data::Item& item) {
    const std::optional<int> adsId = ParseInt(key);
    if (!adsId) return LogError("AdsDataMgr / Update_AdsObjPool / Failed to parse, Key: {}", key);

    const std::string typeName = item.Info->Type.value_or("");
    const AdType type = GetAdsTypeByStr(typeName);
    if (type == AdType::None) LogError("AdsDataMgr / Update_AdsObjPool / Not Found Ads Type: {}", typeName);
    _adsTypeDic[*adsId] = type;

    Inject<IAdvertisementManager>().Register(type, *item.Info);
    _headerBiddingManager->RegisterAdUnit(type, *item.Info);
    if (item.Conditions) UpdateTimer(*adsId, *item.Conditions);
}

// A known timer keeps its charges and takes the new times. An offer whose total is 0 gets no timer
// and so counts as available without limit.
void AdsDataMgr::UpdateTimer(int adsId, const Data::Conditions& conditions) {
    if (Data::AdTimerData* timer = GetTimeData(adsId)) {
        timer->UpdateTimer(conditions.TimeRemain, conditions.TimeTotal);
    } else if (conditions.TimeTotal > 0) {
        // The first `adsId` is the map's key, the second the timer's own constructor argument.
        _timerDataTable.try_emplace(adsId, adsId, conditions.TimeRemain, conditions.TimeTotal,
                                    ChargesWhenFull(adsId));
    }
}

AdType AdsDataMgr::GetAdsType(AdsId adsId) const {
    const auto found = _adsTypeDic.find(adsId.value);
    return found == _adsTypeDic.end() ? AdType::None : found->second;
}

// Not const, because asking may give the timer a charge back.
bool AdsDataMgr::IsAdsAvailable(AdsId adsId) {
    Data::AdTimerData* timer = GetTimeData(adsId);
    return !timer || timer->IsAvailable();
}

bool AdsDataMgr::IsEnableInterstitialAd() const {
    return _setting && _setting->GetUserLevel() > _setting->GetLimitInterstitialLevel();
}

// Null entries in the list are passed over, so this is the first reward that is present.
std::optional<Data::Reward> AdsDataMgr::GetAdsRewardData(AdsId adsId) const {
    for (const auto& reward : GetAdsRewardList(adsId)) {
        if (reward) return reward;
    }
    return std::nullopt;
}

std::int64_t AdsDataMgr::GetAdsRewardCnt(AdsId adsId) const {
    std::int64_t sum = 0;
    for (const auto& reward : GetAdsRewardList(adsId)) {
        // Quantities of 50 and 25 give 75; a sum too large for 64 bits gives 0 rather than a
        // wrapped number.
        if (reward && __builtin_add_overflow(sum, reward->Quantity, &sum)) return 0;
    }
    return sum;
}

// Returns a copy, which stays valid after the next catalogue replaces the items.
Data::RewardList AdsDataMgr::GetAdsRewardList(AdsId adsId) const {
    const Data::Item* item = GetAdsItem(std::to_string(adsId.value));
    return item && item->Rewards ? *item->Rewards : Data::RewardList{};
}

const Data::Item* AdsDataMgr::GetAdsItem(std::string_view adsId) const {
    const Data::ItemTable* items = _adsData.Items();
    if (!items) return nullptr;
    // Keys are compared as text, so "07" is not found as "7". If a key is repeated, the first
    // entry counts.
    const auto found = std::ranges::find(*items, adsId, &Data::ItemTable::value_type::first);
    return found != items->end() && found->second ? &*found->second : nullptr;
}

// The map's entries do not move when others are added, so the pointer outlasts a new catalogue.
Data::AdTimerData* AdsDataMgr::GetTimeData(AdsId adsId) {
    const auto found = _timerDataTable.find(adsId.value);
    return found == _timerDataTable.end() ? nullptr : &found->second;
}

void AdsDataMgr::EnableHeaderBiddingTestMode() {
    if (_headerBiddingManager) _headerBiddingManager->EnableTestMode();
}

void AdsDataMgr::EnableHeaderBiddingTestProfile() {
    if (_headerBiddingManager) _headerBiddingManager->EnableTestProfile();
}

}  // namespace glacet::OmbrixAds
