/*
 * Takes the player from a level's goal to the running level. Two routes lead there, the play
 * button and a watched advertisement; both pass BeginStart, which lets one start through at a
 * time, and AfterTheLastResult, and both end in Play, which asks the server. A successful reply
 * goes to EnterLevel, which hands goals, boosters and extra moves to the play state; otherwise
 * EndStart unlocks the popup for another try. Booster choices are kept locally and only change the
 * coins on display until the request is sent.
 */
#include "screens/levelstart/LevelStart_Popup.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "ads/IAdvertisementManager.h"
#include "ads/rules/InterstitialAdConditionManager.h"
#include "framework/app/AnalyticsEvents.h"
#include "framework/app/CoreServices.h"
#include "framework/app/FrameworkEvents.h"
#include "framework/app/GameEventManager.h"
#include "framework/app/states/PlayState.h"
#include "framework/app/states/StateMgr.h"
#include "framework/ui/UiMgr.h"
#include "framework/ui/popups/Message_Popup.h"
#include "platform/core/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "screens/friends/Hud_Lobby_Bottom.h"
#include "screens/items/UiItemSlot.h"
#include "screens/lobby/Hud_Lobby_Top.h"
#include "screens/play/InGameBackground.h"
#include "screens/play/LevelFlow.h"
#include "screens/store/UiHudCurrency.h"
#include "screens/widgets/UiMissionGoalSlot.h"
#include "screens/widgets/UiStarPoint.h"
#include "server/account/AuthMgr.h"
#include "server/net/NetMgr.h"
#include "server/player/DataMgr.h"
#include "server/player/ResultOutbox.h"
#include "server/protocol/Packets.h"

namespace glacet {
namespace {

// Seconds between the go-ahead and the request when the play button began the start.
constexpr double kPlayDelay = 0.3;
// Seconds between the advertisement's report and the next step when the advertisement began the
// start.
constexpr double kDelayAfterAd = 0.5;

// Ids fill the four fields in the order given and the rest become empty strings: {7, 9} gives "7",
// "9", "", "". Ids past the fourth are not sent.
Protocols::Game_Start StartRequest(int level, const std::vector<int>& magicItems) {
    Protocols::Game_Start request;
    request.gid = std::to_string(level);
    const std::array fields{&request.special_ball_1, &request.special_ball_2, &request.special_ball_3,
                            &request.special_ball_4};
    for (std::size_t i = 0; i < fields.size(); ++i) {
        *fields[i] = i < magicItems.size() ? std::to_string(magicItems[i]) : "";
    }
    return request;
}

}  // namespace

void LevelStart_Popup::OpenAfterLevel(int level, bool isfail) {
    LevelStartUiParam param;
    param.level = level;
    param.starPoint = CoreServices::Data()->GetCurStarPoint(level);
    // Travels with the popup because LeaveForLobby needs it if the player closes instead of
    // playing.
    param.isfail = isfail;
    CoreServices::Ui()->OpenPopup<LevelStart_Popup>(UiType::LevelStart, param);
}

void LevelStart_Popup::Init() {
    LogInfo("LevelStart_Popup / Init()");
    if (const auto* param = GetParam<LevelStartUiParam>()) _uiParam = *param;

    Element<Text>("Title_Text")->text = fmt::format("Level {}", _uiParam.level);
    Element<UiStarPoint>("StarScore")->Init(_uiParam.starPoint);
    Element<UiMissionGoalSlot>("Mission")->Init(std::to_string(_uiParam.level), 0, 0);
    // Drawn once and kept, since EnterLevel passes this same list on; drawing again there could
    // give the level other goals than those shown.
    _collectGoals = LevelFlow::DrawCollectGoals(_uiParam.level);
    UiMissionGoalSlot::FillPopup(*this, _collectGoals,
                                 [](const auto& slot, const auto& goal) { slot.Init(goal, goal.Total); });

    _adButton = Element<UiAdButton>("Ad_Button");
    InitAdButton();
    // Subscribed here and not in InitAdButton, which EndStart runs again: a second subscription
    // would have each advertisement reported twice.
    _adButton->OnClickAsObservable().Subscribe(this, &LevelStart_Popup::OnAdWatched);
    OnClick("Play_Button", [this] { OnPlayButton(); });
}

void LevelStart_Popup::Enter() {
    LogInfo("LevelStart_Popup / Enter()");
    _extraMove = 0;
    if (Hud_Lobby_Bottom* bar = RankingBar()) bar->LoadRankInfo(_uiParam.level);
    InitBoosters();
}

void LevelStart_Popup::Exit() {
    LogInfo("LevelStart_Popup / Exit()");
    // SelectItem lowers the displayed coins by the cost of the chosen boosters; this puts the real
    // balance back.
    if (_uiParam.top) _uiParam.top->coin->SetCount(CoreServices::Data()->User.Coin());
    if (Hud_Lobby_Bottom* bar = RankingBar()) bar->LoadFriendInfo();
}

// Null outside the lobby or without a Facebook login, so callers have to test it. The bar shows
// the level's ranking while the popup is open and goes back to friends in Exit.
Hud_Lobby_Bottom* LevelStart_Popup::RankingBar() const {
    const bool isShown = CoreServices::State()->CurState() == State::Lobby && AuthMgr::IsFbLogin();
    return isShown ? _uiParam.Bottom.Get() : nullptr;
}

void LevelStart_Popup::OnCloseButton() {
    Close();
    // Over the lobby closing is enough; over a finished level there is nothing to go back to, so
    // the scene has to change.
    if (CoreServices::State()->CurState() == State::Play) CheckFailAndChangeScene();
}

void LevelStart_Popup::CheckFailAndChangeScene() const {
    LevelFlow::LeaveForLobby(_uiParam.isfail);
}

void LevelStart_Popup::InitAdButton() {
    _adButton->Init("Watch Ads", CurrencyType::Move, AdsEventType::LEVEL_START_MOVE);
}

void LevelStart_Popup::InitBoosters() {
    const auto boosters = LevelFlow::Boosters();
    // The layout decides how many slots there are: the loop ends at the first missing name. With
    // three boosters and four slots, Item_Slot_4 is hidden and the lookup of Item_Slot_5 ends it.
    for (std::size_t i = 0;; ++i) {
        const std::string key = fmt::format("Item_Slot_{}.UiItemSlot", i + 1);
        if (!IsExistUi(key)) return;
        auto* slot = GetUi<UiItemSlot>(key);
        slot->Object().SetActive(i < boosters.size());
        // Goes on instead of stopping, so that every surplus slot gets hidden, and keeps
        // boosters[i] in range.
        if (i >= boosters.size()) continue;

        const auto slotData = ItemSlotData::OfBooster(*boosters[i], ItemSlotData::State::BuyBooster,
                                                      ItemSlotData::BuyType::Gold, boosters[i]->Price);
        // Each slot's data hears the total of all choices, not only its own cost.
        _totalCoinCost.Subscribe(this, [slotData](std::int64_t total) { slotData->rxTotalCost.Set(total); });
        slot->Init(slotData);
        slot->OnClickAsObservable().Subscribe(this, &LevelStart_Popup::SelectItem);
    }
}

void LevelStart_Popup::SelectItem(const UiItemSlot* itemSlot) {
    const ItemSlotData& item = *itemSlot->Data;
    // Runs after the slot has toggled, so IsSelect is the new state. Choosing items at 900 and 600
    // gives 1500; dropping the first leaves 600.
    _totalCoinCost.Set(_totalCoinCost.Value() + (itemSlot->IsSelect() ? item.cost : -item.cost));
    if (_uiParam.top)
        _uiParam.top->coin->SetCount(CoreServices::Data()->User.Coin() - _totalCoinCost.Value());

    // One entry per booster: a repeated press overwrites its entry, and a dropped booster stays in
    // the list as false, which keeps its place if it is chosen again.
    const auto known = std::ranges::find(_selectItemDic, item.Iid, &Choice::iid);
    Choice& choice = known != _selectItemDic.end() ? *known : _selectItemDic.emplace_back();
    choice = {item.Iid, itemSlot->IsSelect()};

    std::vector<std::string> entries;
    for (const Choice& entry : _selectItemDic) {
        entries.push_back(fmt::format("{}:{}", entry.iid, BoolText(entry.isSelected)));
    }
    LogInfo("SelectItem: {}", fmt::join(entries, ", "));
}

// The order is that of the first presses, not of the slots, and StartRequest fills its fields in
// that order.
std::vector<int> LevelStart_Popup::SelectedItems() const {
    std::vector<int> ids;
    for (const Choice& choice : _selectItemDic) {
        if (choice.isSelected) ids.push_back(choice.iid);
    }
    return ids;
}

bool LevelStart_Popup::BeginStart() {
    // Sets the flag and reads its old value in one step, so a second press, or an advertisement
    // that ends during a start, gets false.
    if (std::exchange(_isStarting, true)) return false;
    _adButton->UiButton()->SetInteractable(false);
    // Not as the popup opens: another thread's decoding slows the frames that ease it in.
    _scenery = PreparedPictures({FindSprite(InGameBackground::SpriteNameOf(_uiParam.level))});
    return true;
}

void LevelStart_Popup::OnPlayButton() {
    if (!BeginStart()) return;
    AfterTheLastResult([this] {
        CoreServices::GameEvent()->Fire(LevelStartButtonClickedEvent{_uiParam.level});
        // Decided by the player's own level, not by the level about to be played.
        if (!Inject<IInterstitialAdConditionManager>().IsAvailable(CoreServices::Data()->User.Level())) {
            return StartPlay();
        }
        CoreServices::GameEvent()->Fire(InterstitialAdsImpressionEvent{"level_start"});
        // The arguments of the report are ignored: play goes on however the advertisement ended.
        CoreServices::AdvertisementManager()->Show(AdsEventType::INTERSTITIAL,
                                                   {this, [this](bool, bool, auto) { StartPlay(); }});
    });
}

void LevelStart_Popup::OnAdWatched(const UiAdButton::AdReward& report) {
    if (!report.IsSuccess) return;
    // Taken at once, so that a start that the player has begun meanwhile gets the moves too.
    _extraMove = report.Moves();
    // If a start is already under way, BeginStart refuses and only the moves count; EnterLevel
    // reads them when the reply arrives. Otherwise the advertisement itself starts the level,
    // without the interstitial of the play button's route.
    if (BeginStart()) After(this, Seconds(kDelayAfterAd), [this] { AfterTheLastResult([this] { Play(); }); });
}

void LevelStart_Popup::AfterTheLastResult(std::function<void()> start) {
    Inject<ResultOutbox>().ClearTheWay(
        {this, [this, start](std::optional<int> heldLevel) {
             // No held level means that the way is clear. Otherwise the start is called off before
             // the message opens, so that the player can try again afterwards.
             if (!heldLevel) return start();
             EndStart();
             Message_Popup::MessageParam param;
             param.title = "Connection Failed";
             param.msg = fmt::format("Level {}'s result is still being sent", *heldLevel);
             param.isNotice = true;
             CoreServices::Ui()->OpenPopup<Message_Popup>(UiType::Message, param);
         }});
}

// Undoes BeginStart's lock. The chosen boosters and any moves already won are kept for the next
// try.
void LevelStart_Popup::EndStart() {
    _isStarting = false;
    InitAdButton();
}

Routine LevelStart_Popup::CoPlay() {
    co_await Seconds(kPlayDelay);
    Play();
}

void LevelStart_Popup::Play() {
    // Copied once for both the request and the level, so that a slot pressed while the reply is
    // awaited can't make them differ.
    const std::vector<int> magicItems = SelectedItems();
    const auto reply = CoreServices::Net()->Send(StartRequest(_uiParam.level, magicItems));
    reply->Subscribe(this, [this, magicItems](const NetResult& result) {
        if (result.IsSuccess()) EnterLevel(result, magicItems);
    });
    reply->WhenCompleted(this, [this] {
        // Completion follows success as well as failure; _hasStarted tells them apart, so
        // EnterLevel has to set it before this runs.
        if (!_hasStarted) EndStart();
    });
}

void LevelStart_Popup::EnterLevel(const NetResult& result, std::vector<int> magicItems) {
    // Never reset, and _isStarting stays true with it, so no second start can begin while the
    // scene changes.
    _hasStarted = true;
    CoreServices::Data()->SetPlayerChanges(result);

    auto param = std::make_shared<PlayState::PlayStateParam>();
    // The engine refuses the empty record, and the play screen then tells the player.
    param->levelData =
        std::make_shared<LevelData>(result.GetReturnData<LevelData>("game").value_or(LevelData{}));
    param->magicItems = std::move(magicItems);
    param->extraMove = _extraMove;
    for (const ClearConditionItem& goal : _collectGoals) param->collectColors.push_back(goal.Type);
    CoreServices::State()->Change(State::Play, param);
}

}  // namespace glacet
