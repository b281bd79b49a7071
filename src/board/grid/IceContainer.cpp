/*
 * Builds the ice of a level from its map and wears it down layer by layer. createMap makes an
 * IceGem for each cell with layers, and breakIce lowers its health, lets pop bring the sprites
 * into line with it, and drops the block once nothing is left. The starting layers are kept apart
 * in _map, which breaking does not change.
 */
#include "board/grid/IceContainer.h"

#include <algorithm>

#include "board/data/GemType.h"
#include "board/data/MapModel.h"
#include "board/view/t_util.h"
#include "platform/core/Strings.h"
#include "platform/scene/SceneObject.h"

namespace glacet {
namespace {

struct IceLayer {
    std::string_view sprite;
    float depth;
    /// Plays when the block is down to the layers below this one.
    std::string_view breakClip;
};

/// From the bottom up.
constexpr std::array<IceLayer, 3> kLayers{{{GEM_TYPE::ICE_BLOCK, 1, "BottomOil"},
                                           {"I_IceBlock2", 1.5f, "E_IceBox"},
                                           {"I_IceBlock1", 1.8f, "E_IceBox0"}}};

}  // namespace

IceGem::IceGem(Cell cell, int layers, SceneObject* parent) : health(layers), _cell(cell) {
    // At most three layers are drawn, though health may be higher.
    for (int layer = 0; layer < std::min<int>(health, kLayers.size()); ++layer) {
        _skins[layer] = t_util::LoadSprite(kLayers[layer].sprite, parent);
        t_util::set2dkPosition(_skins[layer], static_cast<float>(cell.X()), static_cast<float>(cell.Y()),
                               kLayers[layer].depth);
    }
}

bool IceGem::reduceHealth(int damage) {
    health -= damage;
    return health <= 0;
}

void IceGem::pop() {
    // Damage can exceed the layers left, so a negative health counts as 0 here.
    const int layersLeft = std::max(health, 0);
    // With four layers and one hit, three are left: all three sprites still stand, so there is
    // nothing to show.
    if (layersLeft >= std::ssize(kLayers)) return;

    t_util::PlayEffect(kLayers[layersLeft].breakClip, t_util::ToScreen(_cell));
    // From three layers to two, this removes the sprite at index 2. Slots that were never filled
    // are passed as well, as in a block of one layer, so Destroy has to accept empty handles.
    for (SceneObject* skin : std::span(_skins).subspan(layersLeft)) Destroy(skin);
}

void IceGem::destroy() {
    for (SceneObject* skin : _skins) Destroy(skin);
}

void IceContainer::createMap(const MapModel& model, SceneObject* parent) {
    for (const Cell cell : kVisibleCells) {
        // The layer's rows start at the first visible row, hence the shift. Text that is not a
        // number means no ice.
        _map[cell] = ParseInt(model.getIceLayer()[cell.row - Config::START_ROW][cell.col]).value_or(0);
        if (_map[cell] > 0) createIce(cell, _map[cell], parent);
    }
}

// Leaves _map alone, so ice added later does not count as a starting layer. The pointer returned
// is only lent, and is dead once breakIce removes the block.
IceGem* IceContainer::createIce(Cell cell, int health, SceneObject* parent) {
    _ices[cell] = std::make_unique<IceGem>(cell, health, parent);
    return _ices[cell].get();
}

int IceContainer::breakIce(int row, int col, int damage) {
    IceGem* ice = getIceAt(row, col);
    if (!ice) return -1;

    const bool isGone = ice->reduceHealth(damage);
    ice->pop();
    if (!isGone) return ice->health;
    // Must come after pop, which still needs the block. By now pop has destroyed all its sprites,
    // as no layer is left.
    _ices[{row, col}].reset();
    return 0;
}

IceGem* IceContainer::getIceAt(int row, int col) const {
    return Cell{row, col}.IsVisible() ? _ices[{row, col}].get() : nullptr;
}

int IceContainer::getIceHealthAt(int row, int col) const {
    if (row < Config::START_ROW) return 0;
    const IceGem* ice = getIceAt(row, col);
    return ice ? ice->health : -1;
}

int IceContainer::getMapIceHealthAt(int row, int col) const {
    return Cell{row, col}.IsVisible() ? _map[{row, col}] : 0;
}

int IceContainer::checkIce() const {
    // A block with three layers adds 3 here but 1 in getIceAmount.
    int layers = 0;
    for (const auto& ice : _ices) layers += ice ? ice->health : 0;
    return layers;
}

int IceContainer::getIceAmount() const {
    return static_cast<int>(std::ranges::count_if(_ices, [](const auto& ice) { return ice != nullptr; }));
}

void IceContainer::ClearGem() {
    // Only the sprites go; the blocks stay in the grid with their health, and the counts still
    // include them.
    for (const auto& ice : _ices) {
        if (ice) ice->destroy();
    }
}

}  // namespace glacet
