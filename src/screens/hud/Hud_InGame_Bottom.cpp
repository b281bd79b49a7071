/*
 * Connects the bar below the board to the engine. Init subscribes to the score and the item events
 * and fills the slots. A pressed slot only asks the engine to run its item; the popup or hint for
 * it follows when onTryInGameItem reports that it is running. A booster from an advertisement
 * takes another way: a coroutine waits for a quiet board and then arms it.
 */
#include "screens/hud/Hud_InGame_Bottom.h"

#include <algorithm>

#include "board/tutorial/TutorialScreen.h"
#include "board/tutorial/TutorialSlots.h"
#include "framework/app/CoreServices.h"
#include "framework/app/GLOBAL_QV.h"
#include "framework/ui/UiMgr.h"
#include "framework/ui/popups/Setting_Popup.h"
#include "platform/core/Random.h"
#include "platform/core/Strings.h"
#include "platform/inject/Container.h"
#include "platform/scene/Properties.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "screens/items/ItemInfo_Popup.h"
#include "screens/items/RunItem_Popup.h"
#include "screens/items/UiItemSlot.h"
#include "screens/play/LevelFlow.h"
#include "screens/widgets/UiStarPoint.h"
#include "server/player/DataMgr.h"

namespace glacet {
namespace {

// Item ids with a special case here: the UFO and the net get no slot, and the whirlwind runs
// without a popup.
constexpr int kUfo = 1;
constexpr int kWhirlwind = 3;
constexpr int kNet = 4;

/// An advertisement gives the column booster six times in ten, and else the row booster.
int DrawAdBooster() {
    constexpr int kColumnBooster = 1;
    constexpr int kRowBooster = 2;
    constexpr int kColumnDraws = 6;
    constexpr int kDraws = 10;
    // Draws 0 to 5 give the column booster, 6 to 9 the row booster.
    return Random::Shared().Range(0, kDraws) < kColumnDraws ? kColumnBooster : kRowBooster;
}

}  // namespace

void Hud_InGame_Bottom::Configure(const Properties& properties) {
    _score_Text = properties.Ref<Text>("score_Text");
    _scoreSlider = properties.Ref<Slider>("scoreSlider");
    _starPoiint = properties.Ref<UiStarPoint>("starPoiint");
    _inGameItems = properties.Refs<UiItemSlot>("inGameItems");
    _adButton = properties.Ref<UiAdButton>("adButton");
    _whirlwindHint = properties.Object("whirlwindHint");
    _setting_Button = properties.Ref<Button>("setting_Button");
    _setting_Button->OnClick.Add(this, &Hud_InGame_Bottom::Clk_SettingBtn);
}

void Hud_InGame_Bottom::OnEnable() {
    auto& changes = Inject<SignalBus>().Of<InGameItemHistoryChanged>();
    // Disposed in OnDisable, so that enabling the bar again does not leave two subscriptions.
    _itemChanges = changes.Add(this, [this](const auto&) { OnInGameItemHistoryChanged(); });
}

void Hud_InGame_Bottom::Init(GameEngine* engine) {
    // Set before the subscriptions, because ShowScore reads the level from it.
    _engine = engine;
    engine->RxCurScore().Subscribe(this, &Hud_InGame_Bottom::ShowScore);
    engine->onTryInGameItem.Add(this, &Hud_InGame_Bottom::RunInGameItem);
    engine->RxUsedInGameItem().Subscribe(this, [this](int) { _whirlwindHint->SetActive(false); });
    SetInGameItems();
    // There is an instance to tell only at times, so null is an ordinary case.
    if (TutorialScreen* tutorial = TutorialScreen::Instance()) tutorial->KeepReachable(*_setting_Button);
    _adButton->Init("Booster", CurrencyType::None, AdsEventType::ITEM_INGAME);
    _adButton->OnClickAsObservable().Subscribe(this, &Hud_InGame_Bottom::OnAdWatched);
}

// Reaching the three thresholds gives 1/3, 2/3 and 1. With thresholds of 1000, 2000 and 3000, a
// score of 500 gives 0.5 / 3 = 0.17, 1500 gives 0.75 / 3 + 1/3 = 0.58, and 2400 gives 0.8. Each
// share is of the whole threshold, counted from zero.
float Hud_InGame_Bottom::ScoreBarValue(const LevelData& level, int score) {
    constexpr float kThird = 1.0f / 3;
    const auto shareOf = [score](int threshold) {
        // A threshold of 0 counts as 1, which avoids a division by zero.
        return static_cast<float>(score) / static_cast<float>(std::max(threshold, 1));
    };
    if (score <= level.star_point_1) return shareOf(level.star_point_1) * kThird;
    if (score <= level.star_point_2) return shareOf(level.star_point_2) * kThird + kThird;
    return score <= level.star_point_3 ? shareOf(level.star_point_3) : 1;
}

void Hud_InGame_Bottom::ShowScore(int score) const {
    _score_Text->text = WithThousands(score);
    _starPoiint->Init(CoreServices::Data()->GetStarPoint(_engine->levelData.game_level, score));
    _scoreSlider->SetValue(ScoreBarValue(_engine->levelData, score));
}

void Hud_InGame_Bottom::SetInGameItems() {
    std::vector<Engine::InGameItemData>& catalogue = CoreServices::Data()->InGameDatas;
    // This sorts DataMgr's own list and not a copy, so whoever reads it later sees the new order.
    std::ranges::stable_sort(catalogue, {}, &Engine::InGameItemData::ItemIndex);

    for (std::size_t i = 0; i < _inGameItems.size(); ++i) {
        UiItemSlot* slot = _inGameItems[i];
        // Slots and catalogue share the index, so an item that is left out hides its slot and the
        // others do not move up. Slots beyond the end of the catalogue are hidden too.
        const bool hasSlot = i < catalogue.size() && catalogue[i].Iid != kUfo && catalogue[i].Iid != kNet;
        slot->Object().SetActive(hasSlot);
        if (!hasSlot) continue;

        const Engine::InGameItemData& item = catalogue[i];
        slot->Init(ItemSlotData::OfItem(item));
        slot->OnClickAsObservable().Subscribe(this, &Hud_InGame_Bottom::SelectItem);
        // Only items with a visible slot are entered here, and RunInGameItem ignores the rest.
        _slotDic[item.Iid] = slot;
        TutorialSlots::RegisterItem(item.Iid, slot->Object());
    }
}

void Hud_InGame_Bottom::OnInGameItemHistoryChanged() const {
    for (const auto& [iid, slot] : _slotDic) slot->SetUI();
}

void Hud_InGame_Bottom::SelectItem(UiItemSlot* slot) const {
    // While an item waits for its target, a second one must not start.
    if (_engine->State() != GameEngine::GameState::Running || LevelFlow::IsAiming()) return;
    const ItemSlotData& item = *slot->Data;
    // Only a count of exactly zero leads to the offer to buy.
    if (CoreServices::Data()->GetInGameItemCnt(item.Iid) != 0) return _engine->RunInGameItem(item.Iid);

    ItemInfo_Popup::ItemInfoParam param;
    param.type = ItemInfo_Popup::Type::Buy;
    param.data = item.inGameItemData.value_or(Engine::InGameItemData{});
    CoreServices::Ui()->OpenPopup<ItemInfo_Popup>(UiType::ItemInfo, param);
}

void Hud_InGame_Bottom::RunInGameItem(GameEngine::ItemState state, int iid) const {
    // The test for the id also protects the at() below, which would throw for an item without a
    // slot.
    if (state != GameEngine::ItemState::Running || !_slotDic.contains(iid)) return;
    if (iid == kWhirlwind) {
        _whirlwindHint->SetActive(true);
        // The hint stays until the engine reports a used item, which Init subscribes to.
        return LevelFlow::UseItem(iid);
    }
    RunItem_Popup::RunItemParam param;
    param.iid = iid;
    param.isInGameItem = true;
    param.engine = _engine;
    param.slot = _slotDic.at(iid);
    CoreServices::Ui()->OpenPopup<RunItem_Popup>(UiType::RunItem, param);
}

void Hud_InGame_Bottom::OnAdWatched(const UiAdButton::AdReward& report) {
    // The coroutine belongs to the bar and not to the button, which is switched off next, whether
    // or not the advertisement succeeded.
    if (report.IsSuccess) StartCoroutine(ArmAdBooster(report.IsClaimed));
    _adButton->Object().SetActive(false);
}

// A board that is busy refuses a booster, and there is no second advertisement. A tutorial that began
// while the advertisement showed would have the booster armed without its popup, and then refuse every swap
// of its steps while it is armed.
Routine Hud_InGame_Bottom::ArmAdBooster(bool isClaimed) const {
    // All four conditions must be clear in the same frame, so each frame tests them afresh. The
    // booster is drawn only after the wait.
    while (!_engine->IsWaitingForTap() || LevelFlow::IsAiming() || CoreServices::Ui()->IsPopupOpened() ||
           GLOBAL_QV->isTutorial) {
        co_await NextFrame();
    }
    RunItem_Popup::ArmAdBooster(*_engine, DrawAdBooster(), isClaimed);
}

void Hud_InGame_Bottom::Clk_SettingBtn() const {
    // The popup is given the level and its progress as they are at the press, so a press during
    // the set-up of a level is ignored.
    if (_engine->IsInitializingLevel) return;
    Setting_Popup::SettingParam param;
    param.level = _engine->CurGameLevel;
    param._progress = _engine->GetCurrentProgress();
    param.Engine = _engine;
    CoreServices::Ui()->OpenPopup<Setting_Popup>(UiType::Setting, param);
}

}  // namespace glacet
