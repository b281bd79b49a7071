/// The ice under the visible cells. A piece that goes breaks a layer of the ice under it.
/// The container owns its blocks, which own their sprites. All rows here are rows of the grid.
#pragma once

#include <array>
#include <memory>

#include "board/grid/Cell.h"
#include "platform/core/Lifetime.h"

namespace glacet {

class MapModel;
class SceneObject;

/// One block, of one or more layers.
class IceGem {
public:
    IceGem(Cell cell, int layers, SceneObject* parent);

    /// True if no layer is left.
    bool reduceHealth(int damage);
    /// Shows the loss of the layers that are gone.
    void pop();
    void destroy();

    int health;

private:
    Cell _cell;
    std::array<Handle<SceneObject>, 3> _skins;
};

class IceContainer {
public:
    void createMap(const MapModel& model, SceneObject* parent);
    IceGem* createIce(Cell cell, int health, SceneObject* parent);

    /// The layers left, or -1 if there was no ice to break.
    int breakIce(int row, int col, int damage);

    [[nodiscard]] IceGem* getIceAt(int row, int col) const;
    /// -1 for a visible cell without ice, 0 for a hidden one.
    [[nodiscard]] int getIceHealthAt(int row, int col) const;
    /// The layers that the cell started with.
    [[nodiscard]] int getMapIceHealthAt(int row, int col) const;
    /// The layers left in all.
    [[nodiscard]] int checkIce() const;
    /// The blocks left.
    [[nodiscard]] int getIceAmount() const;

    void ClearGem();

private:
    Grid<std::unique_ptr<IceGem>> _ices;
    Grid<int> _map;
};

}  // namespace glacet
