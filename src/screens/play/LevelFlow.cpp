/*
 * Gathers steps that the screens of a level share; no state is kept here, as each function works
 * on the core services or the game state when it is called. Collect goals are drawn from the
 * catalogue's level, the use of an item goes to the server and the stored count follows its
 * answer, and the way to the lobby may pass through an advertisement.
 */
#include "screens/play/LevelFlow.h"

#include "ads/IAdvertisementManager.h"
#include "ads/offers/AdsDataMgr.h"
#include "board/data/GameModel.h"
#include "board/data/GameState.h"
#include "board/data/GemType.h"
#include "board/data/LevelData.h"
#include "board/data/MapModel.h"
#include "board/data/Shop.h"
#include "board/grid/GemContainer.h"
#include "framework/app/AnalyticsEvents.h"
#include "framework/app/CoreServices.h"
#include "framework/app/GameEventManager.h"
#include "framework/app/states/StateMgr.h"
#include "framework/ui/UiContainer.h"
#include "framework/ui/UiMgr.h"
#include "server/net/NetMgr.h"
#include "server/player/DataMgr.h"
#include "server/protocol/Packets.h"

namespace glacet::LevelFlow {

// The pointers lead into the data manager's own list, so they hold only while its entries stay
// where they are.
std::vector<const Engine::ItemData*> Boosters() {
    std::vector<const Engine::ItemData*> boosters;
    for (const Engine::ItemData& item : CoreServices::Data()->ItemDatas) {
        if (item.Itid == SHOP::MINI_TYPE) boosters.push_back(&item);
    }
    return boosters;
}

GoalList DrawCollectGoals(int level) {
    const auto& levels = CoreServices::Data()->LevelDataDic;
    const auto record = levels.find(std::to_string(level));
    // Not the engine's whole check, which needs the piece catalogue that the first level reads: the draw
    // reads only the layout and the colours.
    if (record == levels.end() || !MapDataParser::ParsingMap(record->second.map_data)) return {};
    const GameModel model(record->second);
    // A level that asks for more colours than can be drawn gives no goals either.
    if (!model.HasMission(ClearType::Collect) ||
        model.collect_param.size() > GEM_TYPE::kDrawableColors.size())
        return {};

    const std::vector<std::string> colors = GemContainer::DrawCollectColors(model);
    GoalList goals;
    for (std::size_t k = 0; k < colors.size(); ++k) {
        // Drawn colours and collect parameters are matched by index. For the third colour k is 2,
        // so its y and Order are 2.
        const int count = model.collect_param[k].count;
        const int order = static_cast<int>(k);
        goals.push_back({.Type = colors[k], .Total = count, .CurGoalCnt = count, .y = order, .Order = order});
    }
    return goals;
}

void UseItem(int iid) {
    Protocols::Use_Item request;
    request.iid = std::to_string(iid);
    DataMgr* data = CoreServices::Data();
    CoreServices::Net()->Send(request)->Subscribe(data, [data, iid](const NetResult& result) {
        // A failed request leaves the count as it was. On success the count is the server's
        // left_count, not a local subtraction.
        if (!result.IsSuccess()) return;
        data->SetPlayerChanges(result);
        data->SetInGameItemCnt(iid, result.GetReturnData<std::int64_t>("left_count"));
    });
}

bool IsAiming() {
    return GAME_STATE->MAGIC_TOOL_ON || GAME_STATE->HARD_CURRENCY_ON;
}

Lifetime PlayScreen() {
    const std::vector<UiContainer*> open = CoreServices::Ui()->Containers();
    // The first container stands for the play screen; if there is none, or it is closing, the
    // default Lifetime is returned.
    return open.empty() || open.front()->IsClosing() ? Lifetime() : Lifetime(open.front());
}

void LeaveForLobby(bool isGivingUp) {
    // It accepts any arguments, so that one lambda serves both the direct call and the
    // advertisement's callback.
    const auto leave = [](auto...) { CoreServices::State()->Change(State::Lobby); };
    if (!isGivingUp || !OmbrixAds::AdsDataMgr::Instance()->IsEnableInterstitialAd()) return leave();

    CoreServices::GameEvent()->Fire(InterstitialAdsImpressionEvent{"after_level_fail"});
    // An advertisement that is slow to load leaves time to start another level, which it must not end.
    CoreServices::AdvertisementManager()->Show(AdsEventType::INTERSTITIAL_QUIT, {PlayScreen(), leave});
}

}  // namespace glacet::LevelFlow
