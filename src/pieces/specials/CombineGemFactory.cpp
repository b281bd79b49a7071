/*
 * Builds special gems from tables of codes, finds pairs that can merge, and meters out the blasts
 * that follow. A single gem goes through MakeGem, Prepare and Enlist; a compound takes the same
 * steps by way of MakeCompound, and so stands in `_combineGems` as well as `_gems`.
 * checkCombineGem offers neighbouring entries of `_gems` to the engine, and createDoubleCombineGem
 * builds the gem that two singles make. Gems with a second stage wait in `changedGems` for
 * checkChangeGems, and endGame empties `_gems` from the back.
 */
#include "pieces/specials/CombineGemFactory.h"

#include <algorithm>

#include "board/data/SoundType.h"
#include "board/engine/GameEngine.h"
#include "pieces/KindTable.h"
#include "pieces/specials/Bombs.h"
#include "pieces/specials/ColorClear.h"
#include "pieces/specials/CombineWildcardBomb.h"
#include "pieces/specials/LineCompounds.h"
#include "pieces/specials/WildLineGem.h"
#include "pieces/specials/Wildcard.h"
#include "platform/core/Log.h"

namespace glacet {

namespace {

using namespace GEM_TYPE;

using Single = Kind<SpecialGem, GameEngine*>;
constexpr std::array kSingles{Single::Of<HorizontalBomb>(HORIZONTAL_BOMB),
                              Single::Of<VerticalBomb>(VERTICAL_BOMB), Single::Of<CrucifyBomb>(CRUCIFY_BOMB),
                              Single::Of<Wildcard>(WILDCARD)};

using Compound = Kind<CompoundGem, GameEngine*>;
// COMBINE_HORIZONTAL_BOMB and COMBINE_VERTICAL_BOMB are the result of no recipe below, so they can
// come only from initDoubleCombineGem. Each compound named in kRecipes needs an entry here, or
// MakeGem stops with Fatal.
constexpr std::array kCompounds{Compound::Of<CombineHorizontalVertical>(COMBINE_HORIZONTAL_VERTICAL),
                                Compound::Of<CombineHorizontalVertical>(COMBINE_HORIZONTAL_BOMB),
                                Compound::Of<CombineHorizontalVertical>(COMBINE_VERTICAL_BOMB),
                                Compound::Of<CombineCrossBomb>(COMBINE_CROSS),
                                Compound::Of<CombineCrossBomb>(COMBINE_CROSS_HORIZONTAL_VERTICAL),
                                Compound::Of<CombineWildCrossBomb>(COMBINE_WILD_CROSS),
                                Compound::Of<CombineWildHorizontal>(COMBINE_WILD_HORIZONTAL),
                                Compound::Of<CombineWildVertical>(COMBINE_WILD_VERTICAL),
                                Compound::Of<CombineWildcardBomb>(COMBINE_WILDCARD)};

struct Recipe {
    std::string_view one;
    std::string_view other;
    std::string_view compound;
};

constexpr std::array kRecipes{Recipe{HORIZONTAL_BOMB, HORIZONTAL_BOMB, COMBINE_HORIZONTAL_VERTICAL},
                              Recipe{HORIZONTAL_BOMB, VERTICAL_BOMB, COMBINE_HORIZONTAL_VERTICAL},
                              Recipe{VERTICAL_BOMB, VERTICAL_BOMB, COMBINE_HORIZONTAL_VERTICAL},
                              Recipe{CRUCIFY_BOMB, HORIZONTAL_BOMB, COMBINE_CROSS_HORIZONTAL_VERTICAL},
                              Recipe{CRUCIFY_BOMB, VERTICAL_BOMB, COMBINE_CROSS_HORIZONTAL_VERTICAL},
                              Recipe{CRUCIFY_BOMB, CRUCIFY_BOMB, COMBINE_CROSS},
                              Recipe{WILDCARD, HORIZONTAL_BOMB, COMBINE_WILD_HORIZONTAL},
                              Recipe{WILDCARD, VERTICAL_BOMB, COMBINE_WILD_VERTICAL},
                              Recipe{WILDCARD, CRUCIFY_BOMB, COMBINE_WILD_CROSS},
                              Recipe{WILDCARD, WILDCARD, COMBINE_WILDCARD}};

/// A level with an unknown code is refused before it is built.
template <class Kinds>
auto* MakeGem(const Kinds& kinds, std::string_view type, GameEngine* engine) {
    auto* gem = MakeOfKind(kinds, type, engine->Level(), engine);
    if (!gem) Fatal(fmt::format("There is no such special gem: {}", type));
    return gem;
}

}  // namespace

CombineGemFactory::CombineGemFactory(GemContainer* gemContainer, GameEngine* engine,
                                     IceContainer* iceContainer)
    : Owner(engine->Level()), _obj{gemContainer, engine, this, iceContainer} {}

BaseGem* CombineGemFactory::createCombineGem(std::string_view type, std::string_view color, int row,
                                             int col) {
    SpecialGem* gem = MakeGem(kSingles, type, _obj.engine);
    // A wildcard keeps the colour it was built with; the argument is ignored for it.
    if (type != WILDCARD) gem->color = color;
    Prepare(gem, row, col);
    Enlist(gem, type);
    _obj.engine->PlaySound(SOUND_TYPE::MAKE_COMBO_ITEM);
    return gem;
}

BaseGem* CombineGemFactory::initDoubleCombineGem(std::string_view type, int row, int col,
                                                 std::string_view color) {
    _obj.engine->Trace("initDoubleCombineGem() / Gem : {}/{}", type, color);
    CompoundGem* compound = MakeCompound(type, row, col, color);
    Enlist(compound, type);
    compound->setPosition(row, col);
    return compound;
}

BaseGem* CombineGemFactory::createDoubleCombineGem(BaseGem* gem, BaseGem* gem2, int row, int col) {
    gem->clearObstacle();
    gem2->clearObstacle();
    const std::string& type = checkDoubleType(gem, gem2)->gem_type;
    // A wildcard takes its partner's colour, and a colour of the board from a partner without one.
    const std::string& partnerColor = (gem->getType() == WILDCARD ? gem2 : gem)->color;
    CompoundGem* compound =
        MakeCompound(type, row, col, IsColor(partnerColor) ? partnerColor : DrawColor(*_obj.gemContainer));
    // The pair enters the shared context only now, after MakeCompound has already called
    // setObject, so init hands the context over again with both gems filled in.
    _obj.gem = gem;
    _obj.gem2 = gem2;
    compound->init(_obj);
    Enlist(compound, type);
    compound->setPosition(row, col);
    _obj.engine->PlaySound(SOUND_TYPE::MAKE_COMBO_ITEM);
    deleteGem(gem);
    deleteGem(gem2);
    return compound;
}

// Each recipe is listed in one order and tried in both. A VERTICAL_BOMB and a CRUCIFY_BOMB fit the
// recipe that names the crucify bomb first, and give COMBINE_CROSS_HORIZONTAL_VERTICAL.
// createDoubleCombineGem needs a pair that fits a recipe, since it reads the code from the model
// returned here.
const GemModel* CombineGemFactory::checkDoubleType(const BaseGem* gem, const BaseGem* gem2) {
    const std::string& a = gem->getType();
    const std::string& b = gem2->getType();
    for (const Recipe& recipe : kRecipes) {
        if ((recipe.one == a && recipe.other == b) || (recipe.one == b && recipe.other == a))
            return GemDataManager::getInstance().getModel(recipe.compound);
    }
    return nullptr;
}

CompoundGem* CombineGemFactory::MakeCompound(std::string_view type, int row, int col,
                                             std::string_view color) {
    CompoundGem* compound = MakeGem(kCompounds, type, _obj.engine);
    // Only the two wild line compounds take the colour; for the others the argument is dropped,
    // even one drawn from the board.
    if (type == COMBINE_WILD_HORIZONTAL || type == COMBINE_WILD_VERTICAL) compound->color = color;
    Prepare(compound, row, col);
    _combineGems.push_back(compound);
    return compound;
}

void CombineGemFactory::Prepare(SpecialGem* gem, int row, int col) {
    gem->row = row;
    gem->col = col;
    gem->setObject(_obj);
}

void CombineGemFactory::Enlist(SpecialGem* gem, std::string_view type) {
    gem->setModel(GemDataManager::getInstance().getModel(type), false, _obj.engine->TileContainer());
    _gems.push_back(gem);
}

void CombineGemFactory::deleteGem(BaseGem* gem) {
    std::erase(_gems, gem);
    std::erase(_combineGems, gem);
    std::erase(changedGems, gem);
}

void CombineGemFactory::clearList() {
    _gems.clear();
    _combineGems.clear();
    changedGems.clear();
}

std::vector<BaseGem*> CombineGemFactory::getCombineGems() const {
    return {_combineGems.begin(), _combineGems.end()};
}

void CombineGemFactory::showArea(int row, int col) {
    for (ICombineGem* compound : _combineGems) compound->showArea(row, col);
}

BaseGem* CombineGemFactory::clickCombineGem(int row, int col) {
    // A copy, for the gem that fires leaves the list.
    for (ICombineGem* compound : std::vector(_combineGems)) {
        if (BaseGem* fired = compound->onClick(row, col)) {
            _obj.engine->PlaySound(SOUND_TYPE::COMBINE_CLICK);
            _obj.engine->PlaySound(SOUND_TYPE::ITEM_EXPLODE);
            return fired;
        }
    }
    return nullptr;
}

void CombineGemFactory::checkDestory(BaseGem* gem) {
    // This walks the live list, not a copy, so no compound may be added or deleted while it is
    // told of a hit.
    for (ICombineGem* compound : _combineGems) compound->checkDestroy(gem);
}

bool CombineGemFactory::checkCombineGem() {
    if (_gems.size() < 2) return false;
    bool hasMerged = false;
    // `|=` makes the call for each row, even after a pair was found, where `||` would stop at the
    // first.
    for (int row = kBottomRow; row >= Config::START_ROW; --row) hasMerged |= MergePairInRow(row);
    return hasMerged;
}

bool CombineGemFactory::MergePairInRow(int row) {
    const auto entryAt = [this](Cell cell) {
        const BaseGem* gem = cell.IsVisible() ? _obj.gemContainer->getGemAt(cell) : nullptr;
        // The null test matters: merged gems leave nulls in `_gems`, and an empty cell would match
        // one of them.
        return gem ? std::ranges::find(_gems, gem) : _gems.end();
    };
    for (Cell cell{row, 0}; cell.IsVisible(); cell = cell + kRight) {
        const auto first = entryAt(cell);
        if (first == _gems.end()) continue;
        // Up and right are enough, since each neighbouring pair is looked at from its lower or
        // left cell. If a gem in row 5 merges with the one above it, that one's entry is null by
        // the time row 4 is scanned, so it cannot pair again.
        for (const Cell step : {kUp, kRight}) {
            const auto partner = entryAt(cell + step);
            if (partner == _gems.end() || !_obj.engine->checkingCombine(*first, *partner)) continue;
            *first = nullptr;
            *partner = nullptr;
            return true;
        }
    }
    return false;
}

int CombineGemFactory::checkChangeGems(bool stop) {
    // Only the front gem fires in a call, and none does while a hold is out. The count is taken
    // after the pop: of three waiting gems, a front one that is deleted during its pop leaves 2,
    // while a held call returns 3.
    if (!changedGems.empty() && _delays == 0) {
        BaseGem* gem = changedGems.front();
        gem->pop(stop, false, true);
        if (stop) {
            ++isOn;
            gem->eventClose.Add(this, &CombineGemFactory::onChangedGemComplete);
        }
    }
    return static_cast<int>(changedGems.size());
}

void CombineGemFactory::onChangedGemComplete(BaseGem* gem) {
    --isOn;
    // Unhooked, so that a later close of the same gem cannot lower `isOn` a second time.
    gem->eventClose.Remove(this, &CombineGemFactory::onChangedGemComplete);
}

int CombineGemFactory::endGame() {
    isClear = _gems.empty();
    if (isClear) return 0;
    BaseGem* gem = _gems.back();
    // Taken off before it pops, so that the finale cannot fire the same entry twice.
    _gems.pop_back();
    if (gem) gem->pop(false, false, true);
    // Firing the last gem also returns 0, yet `isClear` turns true only on the next call, which
    // finds the list empty.
    return static_cast<int>(_gems.size());
}

}  // namespace glacet
