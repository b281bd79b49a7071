/// Adds to the board's fixture what the pieces' tests keep asking: which pieces have gone, and what an
/// obstacle does over a few moves that pass it by.
#pragma once

#include <functional>
#include <string>

#include "board/data/GameState.h"
#include "board/data/GemType.h"
#include "board/data/SoundType.h"
#include "pieces/obstacles/BaseObstacleObject.h"
#include "platform/scene/SceneObject.h"
#include "support/BoardTest.h"

namespace glacet {

class PiecesTest : public BoardTest {
protected:
    using Area = std::function<bool(Cell)>;

    static constexpr int kUfo = 1;
    static constexpr int kHammer = 2;
    static constexpr int kWhirlwind = 3;
    static constexpr int kNet = 4;
    static constexpr int kDropper = 5;

    /// Notes which piece is on which cell, for `Gone`.
    void Remember() { _remembered = engine->Gems().getGems(); }
    /// A picture of the remembered pieces that have been destroyed since.
    [[nodiscard]] std::string Gone() const {
        return Draw([this](Cell cell) { return _remembered[cell]->isDestroy; });
    }
    static std::string Draw(const Area& area) {
        std::string picture;
        for (const Cell cell : kVisibleCells)
            picture.append(cell.col == 0 ? "\n" : "") += area(cell) ? 'x' : '.';
        return picture;
    }

    /// Hits the piece as a blast would. No time passes.
    void Hit(Cell cell) { engine->destroyGems({GemAt(cell)}, false); }
    void Use(int item, Cell cell) {
        engine->RunInGameItem(item);
        Settle();
        Tap(cell);
        Settle();
    }

    /// Loads a picture of three rows and four columns, with three moves ready to its right.
    void LoadWithMoves(std::string_view settings, std::string_view top, std::string_view middle,
                       std::string_view bottom) {
        _movesMade = 0;
        Load(settings, std::string(top) + " r r g r\n" + std::string(middle) + " g g b g\n" +
                           std::string(bottom) + " b b r b");
    }
    void BeginMove() {
        const int row = kBottomRow - 2 + _movesMade++;
        BeginSwap({row, 6}, {row, 7});
    }
    void Move() {
        BeginMove();
        Settle();
    }

    /// Empty if the cell's piece has none.
    [[nodiscard]] std::string ObstacleAt(Cell cell) const {
        const BaseObstacleObject* obstacle = GemAt(cell)->obstacleObject;
        return obstacle ? obstacle->getModel()->gem_type : "";
    }
    [[nodiscard]] std::vector<Cell> CellsWith(std::string_view obstacle) const {
        std::vector<Cell> cells;
        for (const Cell cell : kVisibleCells) {
            if (ObstacleAt(cell) == obstacle) cells.push_back(cell);
        }
        return cells;
    }
    /// The board's object of that name, if there is one.
    [[nodiscard]] SceneObject* Sprite(std::string_view name) const {
        return engine->TileContainer()->Find(name);
    }

private:
    Grid<BaseGem*> _remembered;
    int _movesMade = 0;
};

}  // namespace glacet
