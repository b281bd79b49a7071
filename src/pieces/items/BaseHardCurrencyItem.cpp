/*
 * Carries a paid item from its taps to its end. `execute` hands the piece on the tapped cell to
 * the subclass's `OnTap`, which may refuse it, play a clip through `PlayFor`, or commit and later
 * finish. Two flags gate the taps: `_isPlaying` for the length of a clip, `_isCommitted` for good.
 * The model has to be set before `isUsable` or `Finish` is called, since both can read it.
 */
#include "pieces/items/BaseHardCurrencyItem.h"

#include <algorithm>

#include "board/data/GameState.h"
#include "board/data/GemType.h"
#include "board/data/HardCurrencyItemDataManager.h"
#include "board/engine/GameEngine.h"
#include "board/engine/GameEvents.h"
#include "board/grid/GemContainer.h"
#include "framework/app/AnalyticsEvents.h"
#include "framework/app/GLOBAL_QV.h"
#include "pieces/obstacles/BaseObstacleObject.h"
#include "pieces/obstacles/ObstacleObjectFactory.h"

namespace glacet {

BaseHardCurrencyItem::BaseHardCurrencyItem(const b_object& obj, std::string_view itemIDName)
    : Owner(obj.engine->Level()),
      _engine(obj.engine),
      _container(obj.gemContainer),
      _obFactory(obj.factory),
      _itemIDName(itemIDName) {}

bool BaseHardCurrencyItem::isUsable() const {
    // Debug mode short-circuits the test, so neither the count nor the level matters then.
    return GameEngine::Flags->IsDebugMode ||
           (_model->count > 0 && GLOBAL_QV->max_level >= _model->unlock_level);
}

void BaseHardCurrencyItem::execute(int row, int col) {
    if (!_isCommitted && !_isPlaying) OnTap(_container->getGemAt(row, col));
}

bool BaseHardCurrencyItem::CanAimAt(const BaseGem* gem) {
    return gem && (GEM_TYPE::IsColor(gem->getType()) || GEM_TYPE::IsSpecial(gem->getType()));
}

bool BaseHardCurrencyItem::HasTarget() const {
    // `Takes` can depend on what earlier taps have chosen, so the answer may change while the item
    // is armed.
    return std::ranges::any_of(kVisibleCells, [this](Cell cell) {
        const BaseGem* gem = _container->getGemAt(cell);
        return CanAimAt(gem) && Takes(gem);
    });
}

void BaseHardCurrencyItem::PutDown() {
    GAME_STATE->HARD_CURRENCY_ON = false;
    Finish();
}

void BaseHardCurrencyItem::Commit() {
    _isCommitted = true;
    GAME_STATE->HARD_CURRENCY_ON = false;
    FireGameEvent(IngameBoosterUsedEvent{_engine->CurGameLevel, _engine->GetCurrentProgress(),
                                         _engine->RxCurMove().Value(), std::string(_itemIDName)});
}

void BaseHardCurrencyItem::PlayFor(double seconds, std::function<void()> next) {
    _isPlaying = true;
    _engine->PauseInput();
    // The callback owns the hold on the turn for the whole wait. It releases the hold and resumes
    // input before `next`, which may therefore start the engine or take a hold of its own.
    After(this, Seconds(seconds), [this, next = std::move(next), hold = _engine->HoldTurn()]() mutable {
        hold.Release();
        _isPlaying = false;
        _engine->ResumeInput();
        next();
    });
}

void BaseHardCurrencyItem::Refuse(BaseGem* gem) const {
    if (!gem) return;
    gem->unselect();
    _engine->ShowRefusal(gem);
}

void BaseHardCurrencyItem::Finish() {
    GAME_STATE->MAGIC_TOOL_ON = false;
    _engine->DestroyToolAniObject();
    _engine->onTryInGameItem.Raise(GameEngine::ItemState::End, _model->iid);
}

bool BaseHardCurrencyItem::IsFree(const BaseGem* gem) {
    return gem && !gem->isDestroy && gem->GridCell().IsVisible() && !gem->hasObstacle && !gem->obstacleObject;
}

bool BaseHardCurrencyItem::HasRemovableObstacle(const BaseGem* gem) {
    return gem->obstacleObject && !gem->obstacleObject->Is(GEM_TYPE::OBSTACLE_SEWER);
}

void BaseHardCurrencyItem::RemoveObstacleOf(const BaseGem* gem) const {
    if (!HasRemovableObstacle(gem)) return;
    // The kind is asked before the kill, because an obstacle clears the gem's pointer to it when
    // its pop completes.
    if (gem->obstacleObject->Is(GEM_TYPE::OBSTACLE_KILLER_WHALE)) Config->isKillerWhaleFlag = true;
    _obFactory->kill(gem->row, gem->col);
}

}  // namespace glacet
