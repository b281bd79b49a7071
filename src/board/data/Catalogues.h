/// The shipped catalogues and levels, read straight from the assets, for an engine that runs without a
/// server.
#pragma once

#include <vector>

#include "board/data/BlockData.h"
#include "board/data/InGameItemData.h"
#include "board/data/ItemData.h"
#include "board/data/LevelData.h"

namespace glacet {

class GameEngine;
class IAudioController;

struct Catalogues {
    /// Throws `MappingError` if one of them cannot be read.
    static Catalogues Load();

    void InitEngine(GameEngine& engine, IAudioController* audio = nullptr) const;

    std::vector<Engine::ItemData> items;
    std::vector<Engine::InGameItemData> inGameItems;
    std::vector<BlockData> pieces;
    std::vector<LevelData> levels;
};

}  // namespace glacet
