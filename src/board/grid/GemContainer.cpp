/*
 * Keeps two grids in step: the pieces, and the type codes that run tests read instead of them.
 * Entering or emptying a cell writes both and marks the cell and its column as written, which is
 * how later scans learn what has changed. swapArray and swapGem each exchange one grid alone, so a
 * caller that wants a full exchange needs both.
 */
#include "board/grid/GemContainer.h"

#include <algorithm>

#include "board/data/GemType.h"
#include "board/engine/GameEngine.h"

namespace glacet {

GemContainer::GemContainer(GameEngine* engine, ObstacleContainer* obstacleContainer)
    : Owner(engine->Level()),
      _engine(engine),
      _obContainer(obstacleContainer),
      _random(Random::Shared().Fork()) {}

std::string_view GemContainer::getGemInfo(int row, int col) const {
    return Cell{row, col}.IsInGrid() ? _gemTypes[{row, col}] : std::string_view();
}

GemList GemContainer::getGemAll() const {
    GemList all;
    std::ranges::remove_copy(_gems, std::back_inserter(all), nullptr);
    return all;
}

// A compound gem is entered under its type, not its colour, so a plain neighbour of that colour
// does not match it.
const std::string& GemContainer::TypeCodeOf(const BaseGem& gem) {
    return GEM_TYPE::IsCompound(gem.getType()) ? gem.getType() : gem.color;
}

void GemContainer::addGemInfo(int row, int col, BaseGem* gem) {
    _gems[{row, col}] = gem;
    MarkWritten(row, col);
    _gemTypes[{row, col}] = TypeCodeOf(*gem);
}

void GemContainer::removeGemInfo(int row, int col) {
    _gems[{row, col}] = nullptr;
    MarkWritten(row, col);
    _gemTypes[{row, col}].clear();
}

void GemContainer::removeGem(BaseGem* gem) {
    gem->destroy();
    // The cell is emptied only if it still holds this very piece; another may have taken it since.
    if (getGemAt(gem->GridCell()) == gem) return removeGemInfo(gem->row, gem->col);

    // In the middle of a swap a piece does not know its cell yet.
    for (const Cell cell : kVisibleCells) {
        if (_gems[cell] == gem) removeGemInfo(cell.row, cell.col);
    }
}

void GemContainer::addGemAt(BaseGem* gem, int row, int col) {
    addGemInfo(row, col, gem);
    gem->setSufflePosition(row, col);
    gem->setPosition(row, col);
}

void GemContainer::swapArray(Cell a, Cell b) {
    // If either cell is hidden, neither type changes.
    if (a.IsVisible() && b.IsVisible()) std::swap(_gemTypes[a], _gemTypes[b]);
}

void GemContainer::swapGem(Cell a, Cell b) {
    std::swap(_gems[a], _gems[b]);
    MarkWritten(a.row, a.col);
    MarkWritten(b.row, b.col);
}

void GemContainer::swapGems(BaseGem* a, BaseGem* b) {
    // Copied first, because a's row and col are overwritten before b needs them.
    const Cell cellOfA = a->GridCell();
    a->setPosition(b->row, b->col);
    b->setPosition(cellOfA.row, cellOfA.col);
    addGemInfo(a->row, a->col, a);
    addGemInfo(b->row, b->col, b);
}

void GemContainer::switchGem(BaseGem* oldGem, BaseGem* newGem) {
    oldGem->destroy();
    addGemAt(newGem, oldGem->row, oldGem->col);
}

// Also tells each piece its cell again, which swapGem leaves undone.
void GemContainer::reset() {
    for (const Cell cell : kAllCells) {
        BaseGem* gem = _gems[cell];
        if (!gem) continue;
        gem->Checked = gem->isSelect = false;
        gem->rowLen = gem->colLen = 0;
        gem->setPosition(cell.row, cell.col);
    }
}

void GemContainer::endGame() {
    for (const Cell cell : kAllCells) {
        if (_gems[cell] && !cell.IsVisible()) _gems[cell]->setRender(false);
    }
}

void GemContainer::ClearGem() {
    for (BaseGem* gem : _gems) {
        if (gem) gem->destroy();
    }
}

}  // namespace glacet
