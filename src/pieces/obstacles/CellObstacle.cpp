/*
 * Makes a piece the hidden holder of an obstacle's cell: Attach() rewrites its flags from the
 * traits, and OnDestroyed() takes it off the board.
 */
#include "pieces/obstacles/CellObstacle.h"

#include "board/data/GemType.h"
#include "pieces/specials/SpecialGem.h"

namespace glacet {

void CellObstacle::Attach() {
    _gem->type = _traits.lendsType ? std::string_view(_model->gem_type) : GEM_TYPE::OBSTACLE_COLOR;
    _gem->color = GEM_TYPE::OBSTACLE_COLOR;
    _gem->switchable = _traits.canSwap;
    // The traits can only withdraw dropping and popping; a piece that lacked either before does
    // not gain it.
    _gem->canDrop = _gem->canDrop && _traits.falls;
    _gem->canPop = _gem->canPop && _traits.canPop;
    _gem->hasObstacle = _traits.countsAsCover;
    _gem->isRender = false;
    _gem->setRender(false);
    _container->addGemInfo(row, col, _gem);
    if (auto* special = dynamic_cast<SpecialGem*>(_gem)) special->Unlist();
    if (_traits.falls) RideGem();
}

void CellObstacle::OnDestroyed() {
    if (_gem) _container->removeGem(_gem);
}

}  // namespace glacet
