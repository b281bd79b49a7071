/*
 * Arms, fires and cancels the two kinds of item: boosters and paid items. Arming raises
 * `MAGIC_TOOL_ON` or `HARD_CURRENCY_ON` and remembers the item in the level; the next suitable tap
 * comes through `OnPressGem` to `UseMagicTool` or `UseInGameItem`. `CanArmItem` wants both flags
 * down, so one item is armed at a time. A booster needs a finished turn, while a paid item may
 * also be armed during one.
 */
#include "board/data/GameState.h"
#include "board/data/Shop.h"
#include "board/data/SoundType.h"
#include "board/engine/LevelState.h"
#include "board/view/c_util.h"
#include "framework/app/GLOBAL_QV.h"
#include "pieces/items/BaseHardCurrencyItem.h"
#include "pieces/tools/BaseMagicTool.h"
#include "platform/core/Log.h"
#include "platform/scene/SceneObject.h"

namespace glacet {
namespace {

constexpr double kRefusalSeconds = 0.2;

/// The paid items by the number that the screens know them by, which starts at 1.
std::string_view InGameItemCode(int idx) {
    constexpr std::array kCodes{SHOP::INGAME_UFO, SHOP::INGAME_HAMMER, SHOP::INGAME_WHIRLWIND,
                                SHOP::INGAME_NET, SHOP::INGAME_DROPPER};
    // The number 1 gives the first code and 5 the last; 0 and 6 are out of range and give an empty
    // view.
    return idx >= 1 && idx <= std::ssize(kCodes) ? kCodes[idx - 1] : std::string_view();
}

void DimObstacles(LevelState& level) {
    level.obstacleFactory.setAlpaha();
    level.gems.obBaseGemToBright();
}

void RestoreObstacles(LevelState& level) {
    level.obstacleFactory.setNormal();
    level.gems.obBaseGemToNormal();
}

}  // namespace

void GameEngine::ShowRefusal(const BaseGem* gem) {
    _level->press.isSpent = true;
    PauseInput();
    // Without a visible piece no cross is drawn, but the input still pauses for the same time.
    if (gem && gem->GridCell().IsVisible())
        c_util::ShowEffectFor("E_x", "E_x", gem->ScreenPosition(), kRefusalSeconds);
    After(Level(), Seconds(kRefusalSeconds), [this] { ResumeInput(); });
}

bool GameEngine::CanArmItem() const {
    return HasLevel() && !_level->finale.hasStarted && !GAME_STATE->MAGIC_TOOL_ON &&
           !GAME_STATE->HARD_CURRENCY_ON;
}

void GameEngine::RunInGameMagicItem(int iid) {
    SelectMagicTool(iid);
    _magicToolList.lockList();
}

void GameEngine::SelectMagicTool(int iid) {
    // Whatever can refuse the booster is tested before the flag goes up, so a refusal leaves no
    // armed state to take back.
    if (!CanArmItem() || IsTurnOpen() || GLOBAL_QV->isTouchGem > 1) return;
    const auto slot = MagicToolEvent->item.find(iid);
    if (slot == MagicToolEvent->item.end()) return;
    const f_object made = _level->toolFactory.createMagicTool(slot->second->type);
    if (!made.area) return;

    GAME_STATE->MAGIC_TOOL_ON = true;
    _level->booster = {made.tool, iid};
    ForgetPick();
    removeHint();
    DimObstacles(*_level);
    if (!GLOBAL_QV->isTutorial) OnTryMagicItem(iid);
}

void GameEngine::UseMagicTool(Cell cell) {
    LevelState& level = *_level;
    // Taken out of the level before it is used, so a second call finds no tool and cannot fire or
    // charge it again.
    const LevelState::Booster booster = std::exchange(level.booster, {});
    if (!booster.tool) return;

    level.press.isSpent = true;
    GLOBAL_QV->isTouchGem = 0;
    PauseInput();
    // Before the tool fires, for a piece that has been hit takes no highlight and would stay dim.
    RestoreObstacles(level);
    booster.tool->showArea(cell.row, cell.col);
    booster.tool->setPosition(cell.row, cell.col);
    booster.tool->execute();
    StartEngine();

    MagicToolItem& slot = *MagicToolEvent->item.at(booster.iid);
    // The tutorial's booster is a gift.
    if (!GLOBAL_QV->isTutorial) slot.usedItem();
    GAME_STATE->MAGIC_TOOL_USD_Dic[booster.tool->idx] = false;
    slot.Lock();
    if (!GLOBAL_QV->isTutorial) _streams->usedMagicItem.OnNext(booster.iid);
    PlaySound(SOUND_TYPE::USE_ITEM);
    PlaySound(SOUND_TYPE::ITEM_EXPLODE);
}

void GameEngine::CancelMagicItem() {
    LogInfo("GameEngine / CancelMagicItem()");
    GAME_STATE->MAGIC_TOOL_ON = false;
    _level->booster = {};
    _magicToolList.activeList();
    DestroyToolAniObject();
}

void GameEngine::DestroyToolAniObject() {
    // This also forgets that a paid item was tapped, so a caller that depends on the count has to
    // read it first, as `CancelInGameItem` does.
    _level->paidItem.taps = 0;
    GLOBAL_QV->isTouchGem = 0;
    RestoreObstacles(*_level);
    Gems().baseGemToNormal();
}

void GameEngine::RunInGameItem(int idx) {
    _magicToolList.lockList();
    onHardCurrencyItemSelect(idx);
}

void GameEngine::onHardCurrencyItemSelect(int iid) {
    LevelState& level = *_level;
    const std::string_view code = InGameItemCode(iid);
    BaseHardCurrencyItem* item = CanArmItem() ? level.itemFactory.excute(code) : nullptr;
    // `RunInGameItem` has locked the list by now, so a refusal has to open it again. The tutorial
    // may use an item that is not otherwise usable.
    if (!item || (!item->isUsable() && !GLOBAL_QV->isTutorial)) return _magicToolList.activeList();

    ForgetPick();
    GAME_STATE->HARD_CURRENCY_ON = true;
    level.paidItem = {item, iid};
    // The dropper and the UFO each change how the pieces look while aiming; `DestroyToolAniObject`
    // undoes both.
    if (code == SHOP::INGAME_DROPPER) DimObstacles(level);
    if (code == SHOP::INGAME_UFO) level.gems.baseGemToBright();
    // The net is not aimed: it is executed as soon as it is armed, without waiting for a tap.
    if (code == SHOP::INGAME_NET) {
        ApproveInGameItem();
        item->execute(0, 0);
    }
    if (!GLOBAL_QV->isTutorial) onTryInGameItem.Raise(ItemState::Running, iid);
}

void GameEngine::ApproveInGameItem() {
    // During an open turn the hint is left as it is.
    if (!IsTurnOpen()) removeHint();
}

void GameEngine::UseInGameItem(Cell cell) {
    LevelState& level = *_level;
    BaseHardCurrencyItem* item = level.paidItem.item;
    if (!item) return;

    level.press.isSpent = true;
    // A tapped item cannot be cancelled, so one that no piece takes would bar the board for good.
    if (!item->HasTarget()) {
        ShowRefusal(Gems().getGemAt(cell));
        return item->PutDown();
    }
    // Only the first tap sees 0, so an item that takes two taps is announced once. From then on
    // `CancelInGameItem` does nothing.
    if (level.paidItem.taps++ == 0) {
        ApproveInGameItem();
        _streams->usedInGameItem.OnNext(level.paidItem.idx);
    }
    ForgetPick();
    if (_harDesTxt1 && _harDesTxt2 && !GLOBAL_QV->isTutorial) {
        _harDesTxt1->SetActive(false);
        _harDesTxt2->SetActive(true);
    }
    item->execute(cell.row, cell.col);
}

void GameEngine::CancelInGameItem() {
    LogInfo("GameEngine / CancelInGameItem()");
    if (_level->paidItem.taps > 0) return;
    DestroyToolAniObject();
    _level->paidItem = {};
    GAME_STATE->HARD_CURRENCY_ON = false;
    _magicToolList.activeList();
}

}  // namespace glacet
