/*
 * Chooses a move by scoring every swap and compound tap on the visible board, then plays it
 * through queued touches, as a finger would. ChooseMove takes the worth of each cell from
 * CellWorths and gives each candidate a fresh Forecast, which adds up the cells hit, chained bombs
 * included, and a bonus for a special gem made. Falling pieces are not foreseen. The forecasts
 * work on a copy of the grid, so the real board changes only when frames run in MakeMove.
 */
#include "bot/Bot.h"

#include <bitset>

#include "board/data/GemType.h"
#include "board/engine/GameEngine.h"
#include "board/grid/GemContainer.h"
#include "board/view/t_util.h"
#include "bot/CellWorth.h"
#include "platform/core/Runtime.h"
#include "platform/device/Input.h"

namespace glacet::bot {
namespace {

using namespace GEM_TYPE;

// What making a special gem is worth, in plain gems.
constexpr float kLineBomb = 8;
constexpr float kCrossBomb = 14;
constexpr float kWildcard = 20;
/// A compound gem clears about twice its row and column.
constexpr float kCompoundFactor = 2;
// Less than one plain gem, so chance can reorder moves only when their worths lie within half a
// gem of each other.
constexpr float kLargestWhim = 0.5f;
// One frame for the press and one for the release.
constexpr int kFramesPerTap = 2;

/// What one move would hit before anything falls.
class Forecast {
public:
    // The grid of pointers is copied so that OfSwap can exchange two entries; the gems themselves
    // are shared and only read. The worths are held by reference and must outlive the forecast.
    Forecast(const GemContainer& gems, const Grid<float>& worths) : _gems(gems.getGems()), _worths(worths) {}

    // Callable only on a temporary, since the swap, the hits and the worth stay behind in the
    // object and would spoil a second forecast. Nothing is returned for a swap that fires no
    // wildcard and completes no run.
    std::optional<float> OfSwap(Cell a, Cell b) && {
        std::swap(_gems[a], _gems[b]);
        if (GemContainer::FiresWildcard(_gems[a], _gems[b])) {
            HitColor(_gems[b]->color);
        } else if (GemContainer::FiresWildcard(_gems[b], _gems[a])) {
            HitColor(_gems[a]->color);
        } else {
            HitRuns(a);
            HitRuns(b);
            if (_isHit.none()) return std::nullopt;
        }
        return _worth;
    }

    // The compound gem itself adds nothing, as CanHit refuses compounds. The factor also doubles
    // whatever bombs in the two lines set off.
    float OfCompound(Cell cell) && {
        HitLine(cell, kRight);
        HitLine(cell, kDown);
        return _worth * kCompoundFactor;
    }

private:
    // Visibility is tested first because neighbours and line ends may lie outside the grid.
    [[nodiscard]] bool CanHit(Cell cell) const {
        return cell.IsVisible() && _gems[cell] && _gems[cell]->canPop && !IsCompound(_gems[cell]->getType());
    }

    // Counts matching gems beyond the cell, without the cell itself; the caller has to make sure
    // that the cell holds a gem.
    [[nodiscard]] int Following(Cell cell, Cell step) const {
        int count = 0;
        for (Cell next = cell + step; CanHit(next) && _gems[next]->color == _gems[cell]->color;
             next = next + step)
            ++count;
        return count;
    }

    /// The length of the run, if there is one along that line.
    int HitRun(Cell cell, Cell back, Cell forth) {
        const int behind = Following(cell, back);
        const int length = behind + 1 + Following(cell, forth);
        if (length < GemContainer::kShortestRun) return 0;
        // With two matches behind and one ahead, the length is 4 and i goes from -2 to 1, covering
        // the run from end to end.
        for (int i = -behind; i < length - behind; ++i)
            Hit({cell.row + i * forth.row, cell.col + i * forth.col});
        return length;
    }

    void HitRuns(Cell cell) {
        if (!CanHit(cell) || !IsColor(_gems[cell]->color)) return;
        const int across = HitRun(cell, kLeft, kRight);
        const int down = HitRun(cell, kUp, kDown);
        // At most one bonus is given, the dearest first. With a shortest run of three, five in
        // line gives 2 and a wildcard, four across with three down gives a cross bomb, and four
        // alone gives 1 and a line bomb. With no run it is negative and nothing is added.
        const int beyondThree = std::max(across, down) - GemContainer::kShortestRun;
        if (beyondThree > 1) {
            _worth += kWildcard;
        } else if (across > 0 && down > 0) {
            _worth += kCrossBomb;
        } else if (beyondThree == 1) {
            _worth += kLineBomb;
        }
    }

    // Starts at the edge of the visible board, not at the given cell, so it takes in the whole row
    // or column. It handles kRight and kDown only.
    void HitLine(Cell through, Cell along) {
        Cell cell = along == kRight ? Cell{through.row, 0} : Cell{Config::START_ROW, through.col};
        for (; cell.IsVisible(); cell = cell + along) Hit(cell);
    }

    void HitColor(const std::string& color) {
        for (const Cell cell : kVisibleCells) {
            if (_gems[cell] && _gems[cell]->color == color) Hit(cell);
        }
    }

    // Each cell counts once, however many runs and bombs reach it. The index is used only after
    // CanHit has accepted the cell.
    void Hit(Cell cell) {
        const std::size_t index = cell.row * Config::COL + cell.col;
        if (!CanHit(cell) || _isHit[index]) return;
        // Marked before the bombs below go off: two bombs in one row would otherwise set each
        // other off without end.
        _isHit[index] = true;
        _worth += _worths[cell];

        const std::string& code = _gems[cell]->getType();
        if (code == HORIZONTAL_BOMB || code == CRUCIFY_BOMB) HitLine(cell, kRight);
        if (code == VERTICAL_BOMB || code == CRUCIFY_BOMB) HitLine(cell, kDown);
    }

    Grid<BaseGem*> _gems;
    const Grid<float>& _worths;
    std::bitset<kAllCells.size()> _isHit;
    float _worth = 0;
};

// Compound gems are left out because they are played with a single tap.
bool CanSwap(const GemContainer& gems, Cell cell) {
    const BaseGem* gem = cell.IsVisible() ? gems.getGemAt(cell) : nullptr;
    return gem && gem->switchable && !IsSkip(gem->getType()) && !IsCompound(gem->getType());
}

void Tap(Cell cell) {
    QueueTap(cell);
    for (int frame = 0; frame < kFramesPerTap; ++frame) Runtime::Current().Frame();
}

}  // namespace

std::optional<Move> ChooseMove(const GameEngine& engine, Random& random) {
    const GemContainer& gems = engine.Gems();
    const Grid<float> worths = CellWorths(engine);

    std::optional<Move> best;
    float bestWorth = 0;
    // Adds the whim before comparing, and the first candidate is taken whatever its worth.
    const auto consider = [&](Move move, std::optional<float> worth) {
        if (!worth) return;
        *worth += random.Range(0.0f, kLargestWhim);
        if (best && *worth <= bestWorth) return;
        best = move;
        bestWorth = *worth;
    };

    for (const Cell cell : kVisibleCells) {
        const BaseGem* gem = gems.getGemAt(cell);
        if (gem && IsCompound(gem->getType()) && gem->color != OBSTACLE_COLOR)
            consider({cell}, Forecast(gems, worths).OfCompound(cell));
        if (!CanSwap(gems, cell)) continue;
        // Looking only right and down meets each neighbouring pair once; the pair to the left or
        // above was tried from the other cell.
        for (const Cell other : {cell + kRight, cell + kDown}) {
            if (CanSwap(gems, other)) consider({cell, other}, Forecast(gems, worths).OfSwap(cell, other));
        }
    }
    return best;
}

void QueueTap(Cell cell) {
    Input::QueueTouchDown(t_util::ToScreen(cell));
    Input::QueueTouchUp();
}

void MakeMove(const GameEngine& engine, Move move) {
    Tap(move.first);
    // Beside a piece that somebody had picked before, the first tap has already begun a swap.
    if (move.second && engine.IsWaitingForTap()) Tap(*move.second);
}

}  // namespace glacet::bot
