#include "screens/items/RunItem_Popup.h"

#include "framework/services/ResMgr.h"
#include "framework/ui/UiContainer.h"
#include "platform/core/RuntimeLocal.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "screens/items/UiItemSlot.h"
#include "screens/play/LevelFlow.h"
#include "screens/store/GemExchange.h"
#include "server/protocol/NetResult.h"

namespace glacet {
namespace {

/// Whether the ad-reward server counted the booster being armed. The board opens the popup while it arms.
RuntimeLocal<bool> isArmingClaimedAdBooster;

}  // namespace

void RunItem_Popup::ArmAdBooster(GameEngine& engine, int iid, bool isClaimed) {
    *isArmingClaimedAdBooster = isClaimed;
    engine.RunInGameMagicItem(iid);
    *isArmingClaimedAdBooster = false;
}

RunItem_Popup::RunItem_Popup(UiContext* context) : UiBase(context) {
    context->Container->isBlockBg = false;
}

void RunItem_Popup::Init() {
    const auto* param = GetParam<RunItemParam>();
    if (!param) return Close();
    _param = *param;
    _isClaimedAdBooster = !_param.slot && *isArmingClaimedAdBooster;
    OnClick("Cancel_Button", [this] { Cancel(); });
    _param.engine->onTryInGameItem.Add(this, &RunItem_Popup::OnTryInGame);
}

void RunItem_Popup::Enter() {
    const int iid = _param.iid;
    const bool isItem = _param.isInGameItem;
    Element<Text>("Desc_Text")->text = isItem ? ResMgr::GetInGameItemDesc(iid) : ResMgr::GetBoosterDesc(iid);
    Element<Image>("Item_Image")->sprite =
        isItem ? ResMgr::GetInGameItemSprite(iid) : ResMgr::GetBoosterSprite(iid);

    Observable<int>& uses = isItem ? _param.engine->RxUsedInGameItem() : _param.engine->RxUsedMagicItem();
    _use = uses.Subscribe(this, &RunItem_Popup::OnUsed);
}

void RunItem_Popup::Cancel() {
    if (_param.isInGameItem) {
        _param.engine->CancelInGameItem();
    } else {
        _param.engine->CancelMagicItem();
    }
    Close();
}

void RunItem_Popup::OnTryInGame(GameEngine::ItemState state, int iid) {
    // The item before this one may end only now.
    if (state == GameEngine::ItemState::End && _param.isInGameItem && iid == _param.iid) Close();
}

void RunItem_Popup::OnUsed(int iid) {
    // After a refusal the popup stays open, and must not settle the next booster as well.
    _use.Dispose();
    if (_param.isInGameItem) {
        // An item in use is finished by the board, as a dropper by its second tap; closing the popup now
        // would leave the item armed behind it and turn the next tap on the board into its use.
        Element<Button>("Cancel_Button")->SetInteractable(false);
        return LevelFlow::UseItem(iid);
    }
    if (!_param.slot) return SettleAdBooster(iid);
    if (_param.slot->Data->state == ItemSlotData::State::InGameBooster) return FinishBooster();

    ExchangeGems("coin_item", std::to_string(iid))->Subscribe(this, [this](const NetResult& result) {
        if (result.IsSuccess()) FinishBooster();
    });
}

// The exchange takes the booster that the ad-reward server counted, and is settled whatever it answers: there
// is nothing to pay. Sent for a booster that the server did not count, it would be charged for in gems.
void RunItem_Popup::SettleAdBooster(int iid) {
    if (!_isClaimedAdBooster) return FinishBooster();
    ExchangeGems("coin_item", std::to_string(iid));
    FinishBooster();
}

void RunItem_Popup::FinishBooster() {
    UpdateSlotState();
    Close();
}

// A booster can be bought once in a level, after the use that was paid for before it.
void RunItem_Popup::UpdateSlotState() const {
    using enum ItemSlotData::State;
    if (!_param.slot) return;
    ItemSlotData::State& state = _param.slot->Data->state;
    if (state == InGameBooster) {
        state = BuyInGameBooster;
    } else if (state == BuyInGameBooster) {
        state = Lock;
    } else {
        return;
    }
    _param.slot->SetUI();
}

}  // namespace glacet
