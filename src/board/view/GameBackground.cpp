/*
 * Lays a tile under each visible cell that the level's gem layer does not skip, and later fades or
 * destroys the tiles together. Each tile remembers its cell, from which the finale takes its delay
 * and the removal of a column its match.
 */
#include "board/view/GameBackground.h"

#include <fmt/format.h>

#include "board/data/GemType.h"
#include "board/data/MapModel.h"
#include "board/grid/DiagonalWave.h"
#include "board/view/t_util.h"
#include "platform/anim/Tween.h"
#include "platform/render/SpriteRenderer.h"

namespace glacet {
namespace {
// Runs after the tile's delay: one that waits 0.5 seconds is gone at 0.8.
constexpr float kFadeSeconds = 0.3f;
}

BackgroundLattice::BackgroundLattice(Cell tileCell, SceneObject* parent)
    : cell(tileCell), _clip(t_util::LoadSprite("Ingame_tile", parent)) {
    if (_clip) _clip->name = fmt::format("Ingame_tile r:{2}, x:{0}, y:{1}", cell.X(), cell.Y(), cell.row);
    t_util::set2dkPosition(_clip, static_cast<float>(cell.X()), static_cast<float>(cell.Y()), Depth::kTile);
}

void BackgroundLattice::setAlpha(float alpha, float delay) {
    if (_clip)
        Tween::Fade(_clip.Get(), _clip->GetComponent<SpriteRenderer>(), alpha, kFadeSeconds).WithDelay(delay);
}

void BackgroundLattice::Destory() {
    Destroy(_clip);
}

void GameBackground::CreateMap(const MapModel& model, SceneObject* parent) {
    for (const Cell cell : kVisibleCells) {
        if (!GEM_TYPE::IsSkip(model.getGemLayer()[cell.row][cell.col])) _blocks.emplace_back(cell, parent);
    }
}

void GameBackground::showFinale() {
    // The tiles stay in the list when they have faded, so `Clear` can still destroy their sprites.
    for (BackgroundLattice& tile : _blocks) tile.setAlpha(0, WaveDelay(tile.cell));
}

void GameBackground::removeColumn(int col) {
    // Only the entries go. Neither the finale nor `Clear` reaches these tiles afterwards.
    std::erase_if(_blocks, [col](const BackgroundLattice& tile) { return tile.cell.col == col; });
}

void GameBackground::Clear() {
    for (BackgroundLattice& tile : _blocks) tile.Destory();
}

}  // namespace glacet
