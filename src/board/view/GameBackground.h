/// The tiles under the cells of the board, which own their sprites. The level owns the background.
#pragma once

#include <vector>

#include "board/grid/Cell.h"
#include "platform/core/Lifetime.h"

namespace glacet {

class MapModel;
class SceneObject;

class BackgroundLattice {
public:
    BackgroundLattice(Cell tileCell, SceneObject* parent);

    /// Fades the tile to that alpha, after `delay` seconds.
    void setAlpha(float alpha, float delay);
    void Destory();

    Cell cell;

private:
    Handle<SceneObject> _clip;
};

class GameBackground {
public:
    void CreateMap(const MapModel& model, SceneObject* parent);
    /// Fades the tiles out in a diagonal wave.
    void showFinale();
    /// Forgets the column's tiles, which stay on the screen.
    void removeColumn(int col);
    void Clear();

private:
    std::vector<BackgroundLattice> _blocks;
};

}  // namespace glacet
