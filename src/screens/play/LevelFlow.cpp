#include "screens/play/LevelFlow.h"

#include "ads/IAdvertisementManager.h"
#include "ads/analytics/AnalyticsEvents.h"
#include "ads/offers/AdsDataMgr.h"
#include "board/data/GameState.h"
#include "board/data/Shop.h"
#include "framework/app/CoreServices.h"
#include "framework/app/GameEventManager.h"
#include "framework/app/states/StateMgr.h"
#include "framework/ui/UiContainer.h"
#include "server/net/NetMgr.h"
#include "server/player/DataMgr.h"
#include "server/protocol/Packets.h"

namespace glacet::LevelFlow {

std::vector<const Engine::ItemData*> Boosters() {
    std::vector<const Engine::ItemData*> boosters;
    for (const Engine::ItemData& item : CoreServices::Data()->ItemDatas) {
        if (item.Itid == SHOP::MINI_TYPE) boosters.push_back(&item);
    }
    return boosters;
}

void Exchange(std::string calltype, int targetId, Action<const NetResult&> onReply) {
    Protocols::Exchange request;
    request.calltype = std::move(calltype);
    request.target_id = std::to_string(targetId);
    DataMgr* data = CoreServices::Data();
    CoreServices::Net()->Send(request)->Subscribe(
        data, [data, onReply = std::move(onReply)](const NetResult& result) {
            if (result.IsSuccess()) data->SetPlayerChanges(result);
            onReply(result);
        });
}

void UseItem(int iid) {
    Protocols::Use_Item request;
    request.iid = std::to_string(iid);
    DataMgr* data = CoreServices::Data();
    CoreServices::Net()->Send(request)->Subscribe(data, [data, iid](const NetResult& result) {
        if (!result.IsSuccess()) return;
        data->SetPlayerChanges(result);
        data->SetInGameItemCnt(iid, result.GetReturnData<std::int64_t>("left_count"));
    });
}

bool IsAiming() {
    return GAME_STATE->MAGIC_TOOL_ON || GAME_STATE->HARD_CURRENCY_ON;
}

Lifetime ScreenOf(const UiBase& popup) {
    const UiContainer* screen = popup.uiContext->Container->Parent();
    return screen->IsClosing() ? Lifetime() : Lifetime(screen);
}

void LeaveForLobby(bool isGivingUp) {
    StateMgr* states = CoreServices::State();
    if (!isGivingUp || !OmbrixAds::AdsDataMgr::Instance()->IsEnableInterstitialAd()) {
        return states->Change(State::Lobby);
    }
    CoreServices::GameEvent()->Fire(InterstitialAdsImpressionEvent{"after_level_fail"});
    CoreServices::AdvertisementManager()->Show(
        AdsEventType::INTERSTITIAL_QUIT,
        {states, [states](bool, bool, auto) { states->Change(State::Lobby); }});
}

}  // namespace glacet::LevelFlow
