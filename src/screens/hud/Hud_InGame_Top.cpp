/*
 * Fills the bar above the board during a level and turns its presses into engine calls, popups and
 * gem exchanges. `Configure` collects the widgets, then `Init` ties them to one engine, whose move
 * and goal streams redraw the bar. A press on a booster goes from its slot through `SelectItem` to
 * the engine, which calls back into `RunMagicItem` to open the popup that settles the use. The
 * offer of extra moves is a separate path: it waits for the server's reply before the engine gets
 * the moves, and it succeeds once per HUD.
 */
#include "screens/hud/Hud_InGame_Top.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "board/data/ItemData.h"
#include "board/engine/GameEngine.h"
#include "board/tutorial/TutorialSlots.h"
#include "framework/app/CoreServices.h"
#include "framework/ui/UiMgr.h"
#include "platform/core/Log.h"
#include "platform/scene/Properties.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "screens/items/RunItem_Popup.h"
#include "screens/items/UiItemSlot.h"
#include "screens/play/LevelFlow.h"
#include "screens/store/GemExchange.h"
#include "screens/store/Store_Popup.h"
#include "screens/store/UiHudCurrency.h"
#include "screens/widgets/UiMissionGoalSlot.h"
#include "server/player/DataMgr.h"
#include "server/protocol/NetResult.h"

namespace glacet {
namespace {

/// What the boosters cost in gems, slot by slot.
constexpr std::array kMagicCostArray{20, 20, 35, 40};

/// The offer of more moves: how few must be left, what it adds, and what it costs in gems.
constexpr int kFewMoves = 5;
constexpr int kAddedMoves = 5;
constexpr int kAddedMovesPrice = 5;

}  // namespace

void Hud_InGame_Top::Configure(const Properties& properties) {
    _gem = properties.Ref<UiHudCurrency>("gem");
    _move_Text = properties.Ref<Text>("move_Text");
    _level_Text = properties.Ref<Text>("level_Text");
    _addMove_Button = properties.Ref<Button>("addMove_Button");
    _missions = properties.Refs<UiMissionGoalSlot>("missions");
    _boosters = properties.Refs<UiItemSlot>("boosters");
}

// `Configure` must have run, since the widgets are used unchecked. `_engine` is stored before the
// subscriptions because `ShowMoves` and `RunMagicItem` read it.
void Hud_InGame_Top::Init(GameEngine* engine, std::span<const int> magicitems) {
    _engine = engine;
    UserData& user = CoreServices::Data()->User;
    _gem->Init(UiHudCurrency::Type::Gem, user.Gem());
    _gem->SubObservable(user.GemAsObservable());

    engine->RxCurMove().Subscribe(this, &Hud_InGame_Top::ShowMoves);
    engine->OnTryMagicItem = {this, &Hud_InGame_Top::RunMagicItem};
    _level_Text->text = fmt::format("Lv.{}", engine->CurGameLevel);
    LogInfo("Hud_InGame_Top / 5");

    ShowGoals(engine->clearConditionBoard().Items);
    engine->RxClearCondion().Subscribe(this, &Hud_InGame_Top::ShowGoals);
    InitBoosters(magicitems);

    _addMove_Button->OnClick.Add(this, &Hud_InGame_Top::Clk_AddMoveBtn);
    ShowExtraMove(false);
}

// This only ever turns the offer on: 6 moves leave the button as it is, 5 or fewer show it until
// the game has ended. After a purchase the count may fall to 5 again, but `ShowExtraMove` then
// keeps the button hidden.
void Hud_InGame_Top::ShowMoves(int moves) const {
    _move_Text->text = std::to_string(moves);
    if (moves <= kFewMoves && _engine->State() != GameEngine::GameState::End) ShowExtraMove(true);
}

// Runs again on every change of the goals. With two goals and three widgets, the third widget is
// hidden; goals beyond the number of widgets are not drawn.
void Hud_InGame_Top::ShowGoals(const GoalList& goals) const {
    for (std::size_t i = 0; i < _missions.size(); ++i) {
        _missions[i]->Object().SetActive(i < goals.size());
        if (i < goals.size()) _missions[i]->Init(goals[i], goals[i].CurGoalCnt);
    }
}

void Hud_InGame_Top::InitBoosters(std::span<const int> magicitems) {
    using enum ItemSlotData::State;
    const auto catalogue = LevelFlow::Boosters();
    // The shorter of the two lists limits the slots, so that each visible one has both a catalogue
    // entry and a price.
    const std::size_t count = std::min(catalogue.size(), kMagicCostArray.size());
    for (std::size_t i = 0; i < _boosters.size(); ++i) {
        UiItemSlot* slot = _boosters[i];
        slot->Object().SetActive(i < count);
        if (i >= count) continue;

        const Engine::ItemData& booster = *catalogue[i];
        const bool isChosen = std::ranges::find(magicitems, booster.Iid) != magicitems.end();
        // The gem price is given even to a booster already paid for, because its slot turns into a
        // purchase after the first use. A player below the unlock level gets a locked slot
        // whichever offer is passed.
        slot->Init(ItemSlotData::OfBooster(booster, isChosen ? InGameBooster : BuyInGameBooster,
                                           ItemSlotData::BuyType::Gem, kMagicCostArray.at(i)));
        slot->OnClickAsObservable().Subscribe(this, &Hud_InGame_Top::SelectItem);
        TutorialSlots::RegisterBooster(booster.Iid, slot->Object());
    }
}

void Hud_InGame_Top::SelectItem(UiItemSlot* slot) {
    const bool isOwned = slot->Data->state == ItemSlotData::State::InGameBooster;
    if (LevelFlow::IsAiming() || !(isOwned || slot->IsBuyable())) return;
    // `_slot` is set just for the length of the engine call, in which `RunMagicItem` copies it
    // into the popup's parameters. Clearing it afterwards keeps a later booster without a slot
    // from being settled against this one.
    _slot = slot;
    _engine->RunInGameMagicItem(slot->Data->Iid);
    _slot = nullptr;
}

void Hud_InGame_Top::RunMagicItem(int iid) const {
    // Left armed without its popup, the booster would be used and never paid for.
    if (_engine->State() != GameEngine::GameState::Running) return _engine->CancelMagicItem();

    RunItem_Popup::RunItemParam param;
    param.iid = iid;
    param.engine = _engine;
    param.slot = _slot;
    CoreServices::Ui()->OpenPopup<RunItem_Popup>(UiType::RunItem, param);
}

void Hud_InGame_Top::ShowExtraMove(bool isEnable) const {
    _addMove_Button->Object().SetActive(isEnable && !_boughtAdditionalMoveItem);
}

// A balance of exactly 5 gems is enough; with 4 the store opens and nothing is sent.
void Hud_InGame_Top::Clk_AddMoveBtn() {
    if (_engine->State() != GameEngine::GameState::Running || _boughtAdditionalMoveItem) return;
    if (CoreServices::Data()->User.Gem() < kAddedMovesPrice) {
        Store_Popup::Open(Store_Popup::StoreType::Gem);
        return;
    }
    ExchangeGems("refill", "0")->Subscribe(this, &Hud_InGame_Top::OnAddMoveReply);
}

// A failed exchange changes nothing, so the button stays for another try.
void Hud_InGame_Top::OnAddMoveReply(const NetResult& result) {
    if (!result.IsSuccess()) return;
    LogInfo("Buy 5Move : {}", result.Data);
    _engine->AddTurn(kAddedMoves);
    _boughtAdditionalMoveItem = true;
    // Hiding comes after `AddTurn`, since a rise from 0 to 5 moves is still within the limit at
    // which `ShowMoves` turns the button on.
    ShowExtraMove(false);
}

}  // namespace glacet
