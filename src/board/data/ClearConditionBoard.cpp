/*
 * Turns the level's missions into goal entries and follows progress in two ways. `Items` is what
 * the goal stream shows, and the update methods change and publish it. `CheckCondition` does not
 * read `Items`: it judges by the engine's score, the containers and the board's own counters.
 * `SetModel` comes before the updates and checks, which follow the pointers that it stores.
 */
#include "board/data/ClearConditionBoard.h"

#include <algorithm>

#include "board/data/ClipName.h"
#include "board/data/GemType.h"
#include "board/data/SoundType.h"
#include "board/engine/GameEngine.h"
#include "board/grid/GemContainer.h"
#include "board/grid/IceContainer.h"

namespace glacet {

// A finished entry is final, so a later and larger count cannot reopen it. With `sub`, 3 left less
// 5 stops at 0 and finishes the entry.
bool ClearConditionItem::SetCondition(std::string_view type, int amount, bool sub) {
    if (type != Type || isFinish) return false;
    CurGoalCnt = std::max(sub ? CurGoalCnt - amount : amount, 0);
    isFinish = CurGoalCnt == 0;
    return true;
}

// Run it once per object, for the lists are only ever added to. The pointers are borrowed and have
// to outlive its use. `SetMainCondition` goes first because `CreateItems` reads `_collections`.
void ClearConditionBoard::SetModel(GameEngine* engine, const GameModel* model, const GemContainer* gems,
                                   const IceContainer* ice) {
    _engine = engine;
    _model = model;
    _gemContainer = gems;
    _iceContainer = ice;
    SetMainCondition();
    CreateItems();
    SetLayout();
}

void ClearConditionBoard::SetMainCondition() {
    if (_model->HasMission(ClearType::Collect)) {
        for (const CollectGoal& goal : _model->collect_param) {
            // The number of goals stored so far is the index of this goal's drawn colour, so
            // `MissionParam` must already hold a colour for each goal.
            _collections.push_back({CONST_VALUE->MissionParam[_collections.size()], goal.count});
        }
    }
    // What the container already reports is taken off: a goal of 3 with 1 on the board lets
    // `CanCreateBringDown` allow 2 more.
    _bringDownRemainNum = _model->bringDown_Number - _gemContainer->getBringDownNumber();
}

void ClearConditionBoard::CreateItems() {
    int order = 0;
    for (const ClearType goal : _model->missions) {
        _engine->Trace("CreateItems() / {}", ToString(goal));
        switch (goal) {
            case ClearType::Score:
                AddItem(CLIP_NAME::COLLECT_START_STAR, _model->MissionStar(), order);
                break;
            case ClearType::Ice:
                AddItem(CLIP_NAME::COLLECT_START_OIL, _iceContainer->getIceAmount(), order);
                break;
            case ClearType::Gem:
                AddItem(CLIP_NAME::COLLECT_START_OIL_GEM, _gemContainer->getClearGemAmount(), order);
                break;
            case ClearType::Collect:
                // Only colours advance `order`, so they get 0, 1, 2 in step with `MissionParam`.
                for (const Collection& collection : _collections)
                    AddItem(collection.color, collection.total, order++);
                break;
            case ClearType::BringDown: AddItem(GEM_TYPE::BRING_DOWN, _model->bringDown_Number, 0); break;
            case ClearType::Length: break;
        }
    }
    _engine->RxClearCondion().OnNext(Items);
    _engine->Trace("CreateItems() / Items Cnt: {}", Items.size());
}

void ClearConditionBoard::AddItem(std::string_view type, int total, int order) {
    Items.push_back({.Type = std::string(type), .Total = total, .Order = order});
    // Sets the count instead of subtracting, so what is left starts at the total, and a total of 0
    // is finished from the start.
    Items.back().SetCondition(type, total, false);
}

void ClearConditionBoard::SetLayout() {
    int place = 0;
    for (ClearConditionItem& item : Items) item.y = place++;
}

// Tries each entry and leaves the match to `SetCondition`. The list is published even if nothing
// matched.
void ClearConditionBoard::UpdateAmount(std::string_view type, int amount, bool sub) {
    for (ClearConditionItem& item : Items) {
        _engine->Trace("ClearConditionItem / SetCondition() / Type: {}, Cnt: {}, Order: {}", type, amount,
                       item.Order);
        item.SetCondition(type, amount, sub);
    }
    _engine->RxClearCondion().OnNext(Items);
}

void ClearConditionBoard::AddCollect(std::string_view type) {
    const auto collection = std::ranges::find(_collections, type, &Collection::color);
    // Pieces beyond the total are ignored: at 10 of 10 an eleventh neither counts nor publishes.
    // Without a collect goal the list is empty and this returns as well.
    if (collection == _collections.end() || collection->collected >= collection->total) return;
    ++collection->collected;
    UpdateAmount(type, 1, true);
}

void ClearConditionBoard::UpdateClearOil() {
    if (!_model->HasMission(ClearType::Ice)) return;
    // Takes a fresh count from the container as the new remainder, so a repeated call does no
    // harm.
    UpdateAmount(CLIP_NAME::COLLECT_START_OIL, _iceContainer->getIceAmount(), false);
}

void ClearConditionBoard::UpdateBreakingGem() {
    if (!_model->HasMission(ClearType::Gem)) return;
    UpdateAmount(CLIP_NAME::COLLECT_START_OIL_GEM, _gemContainer->getClearGemAmount(), false);
}

void ClearConditionBoard::UpdateBringDown() {
    // `Judge` reads this counter, while the entry below is for show; both have to move together.
    ++_bringDownClearNum;
    UpdateAmount(GEM_TYPE::BRING_DOWN, 1, true);
}

// Subtracts the star reached from the star asked for. With 2 asked for, star 1 does nothing, and
// star 3 gives 2 - 3, which is held at 0 and finishes the entry.
void ClearConditionBoard::UpdateScore(int currentStarPoint) {
    if (currentStarPoint >= _model->MissionStar())
        UpdateAmount(CLIP_NAME::COLLECT_START_STAR, currentStarPoint, true);
}

// One open goal settles the answer. A level in which no mission counts as a goal is never
// complete.
bool ClearConditionBoard::CheckCondition() {
    bool hasGoal = false;
    for (const ClearType goal : _model->missions) {
        const Verdict verdict = Judge(goal);
        if (verdict == Verdict::Open) return false;
        hasGoal = hasGoal || verdict == Verdict::Met;
    }
    // The flag is exchanged only once all goals are met, so an earlier check cannot use up the
    // sound.
    if (hasGoal && !std::exchange(_clearSound, true)) _engine->PlaySound(SOUND_TYPE::GOAL_ACHIEVE);
    return hasGoal;
}

ClearConditionBoard::Verdict ClearConditionBoard::Judge(ClearType goal) const {
    const auto verdict = [](bool isMet) { return isMet ? Verdict::Met : Verdict::Open; };
    const auto isComplete = [](const Collection& collection) {
        return collection.collected >= collection.total;
    };
    switch (goal) {
        case ClearType::Score: return verdict(_engine->RxCurScore().Value() >= _model->mission_score);
        case ClearType::Ice: return verdict(_iceContainer->checkIce() == 0);
        case ClearType::Gem: return verdict(_gemContainer->checkClearGem() == 0);
        case ClearType::Collect:
            // `all_of` is true for an empty list, which would pass a collect mission without
            // colours as met.
            return _collections.empty() ? Verdict::NotAGoal
                                        : verdict(std::ranges::all_of(_collections, isComplete));
        case ClearType::BringDown: return verdict(_bringDownClearNum >= _model->bringDown_Number);
        case ClearType::Length: break;
    }
    return Verdict::NotAGoal;
}

}  // namespace glacet
