/// Shows the player which pieces a blast would take.
#pragma once

#include "board/grid/GemContainer.h"

namespace glacet {

class AreaPreview {
public:
    /// Replaces what was shown before.
    void Show(GemList area) {
        for (BaseGem* gem : _area) gem->unselect();
        _area = std::move(area);
        for (BaseGem* gem : _area) gem->Select();
    }

private:
    GemList _area;
};

}  // namespace glacet
