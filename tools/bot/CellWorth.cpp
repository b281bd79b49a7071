/*
 * Gives each visible cell a number for how much a hit there helps, with a plain gem at about 1.
 * Goal colours, ice, obstacles and the way down for bring-down pieces add to it, and some also
 * raise the cells around or below. The bot's forecasts sum these numbers over the cells that a
 * move hits.
 */
#include "bot/CellWorth.h"

#include <algorithm>

#include "board/data/GemType.h"
#include "board/engine/GameEngine.h"
#include "board/grid/GemContainer.h"
#include "board/grid/IceContainer.h"
#include "pieces/obstacles/BaseObstacleObject.h"

namespace glacet::bot {
namespace {

/// Low moves stir more of the board.
constexpr float kPerRowDown = 0.04f;
constexpr float kCollectColor = 5;
constexpr float kIceOrCover = 10;
constexpr float kUnderBringDown = 8;
constexpr float kObstacle = 3;
constexpr float kKillerWhale = 25;
/// Pieces near a goal are what will next be matched with it.
constexpr float kBesideGoal = 0.5f;

// Colours whose goal is already met earn no bonus.
bool IsStillCollected(const GameEngine& engine, const std::string& color) {
    return std::ranges::any_of(engine.clearConditionBoard().Items, [&](const ClearConditionItem& goal) {
        return !goal.isFinish && goal.Type == color;
    });
}

// For these obstacles a hit next to them counts as well, so AddObstacle also raises the cells
// around.
bool IsWornByNeighbours(std::string_view obstacle) {
    return obstacle == GEM_TYPE::OBSTACLE_ROCK || obstacle == GEM_TYPE::OBSTACLE_WORN_TIRE ||
           obstacle == GEM_TYPE::OBSTACLE_WASTE_WATER;
}

void AddAround(Grid<float>& worths, Cell cell, float worth) {
    for (const Cell step : kNeighbourSteps) {
        if ((cell + step).IsVisible()) worths[cell + step] += worth;
    }
}

void AddObstacle(Grid<float>& worths, Cell cell, std::string_view obstacle) {
    // The whale's worth replaces the ordinary one and is not added to it.
    worths[cell] += obstacle == GEM_TYPE::OBSTACLE_KILLER_WHALE ? kKillerWhale : kObstacle;
    if (IsWornByNeighbours(obstacle)) AddAround(worths, cell, kObstacle);
}

}  // namespace

Grid<float> CellWorths(const GameEngine& engine) {
    Grid<float> worths;
    for (const Cell cell : kVisibleCells) {
        const BaseGem* gem = engine.Gems().getGemAt(cell);
        if (!gem) continue;

        // Adds instead of assigning, since cells visited earlier may have raised this one already.
        // Five rows below the first visible one, a gem starts at 1 + 0.04 * 5 = 1.2.
        worths[cell] += 1 + kPerRowDown * static_cast<float>(cell.row - Config::START_ROW);
        if (IsStillCollected(engine, gem->color)) worths[cell] += kCollectColor;
        if (gem->obstacleObject) AddObstacle(worths, cell, gem->obstacleObject->getModel()->gem_type);
        // A cell with both ice and a cover gets this bonus once.
        if (gem->clearCondition || engine.Ice().getIceAt(cell.row, cell.col)) {
            worths[cell] += kIceOrCover;
            AddAround(worths, cell, kBesideGoal);
        }
        if (GEM_TYPE::IsBringDown(gem->getType())) {
            // Clearing any cell beneath lets the piece sink, so the whole column below gains;
            // under two such pieces a cell gains 16.
            for (Cell below = cell + kDown; below.IsVisible(); below = below + kDown)
                worths[below] += kUnderBringDown;
        }
    }
    return worths;
}

}  // namespace glacet::bot
