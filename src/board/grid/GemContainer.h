/// The board of one level: the piece on each cell and, beside it, the cell's type code, on which every test
/// for runs works. Also the level's palette and the queues of pieces that wait above the grid.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "board/data/GameModel.h"
#include "board/grid/BaseGem.h"
#include "platform/core/Random.h"

namespace glacet {

class CombineGemFactory;
class ObstacleContainer;
struct e_object;

using GemList = std::vector<BaseGem*>;

/// Two neighbouring cells whose pieces change places.
struct Swap {
    Cell from;
    Cell to;

    friend constexpr bool operator==(Swap, Swap) = default;
};

class GemContainer final : public Owner {
public:
    static constexpr int kShortestRun = 3;

    GemContainer(GameEngine* engine, ObstacleContainer* obstacleContainer);

    // Building (GemContainerLayout.cpp).
    void SetCombineFactory(CombineGemFactory* factory) { _combineFactory = factory; }
    /// The colours that a play of the level gives its collect goal, in the goal's order, drawn ahead so that
    /// the player can be shown them. The map keeps them where it could have drawn them itself.
    static std::vector<std::string> DrawCollectColors(const GameModel& model);
    /// Draws the palette, and makes the layout's pieces under `parent`.
    void CreateMap(const GameModel& model, SceneObject* parent);
    /// Draws the random cells again, so that they stand in no run.
    void reCreateMap();
    /// The column's next queued piece, or else a random gem. The column's next obstacle comes with it.
    BaseGem* CreateNewRegularGem(int row, int col);
    /// Gives each gem that is about to fall into view the colour least likely to make a run where it lands.
    void CalmEnteringGems();
    /// Recolours the piece and returns it. For a special gem's code, returns a new gem that the caller is to
    /// put on the cell. Null for an empty cell.
    BaseGem* changeGemColorAt(int row, int col, std::string_view code);
    [[nodiscard]] const std::vector<std::string>& getColors() const { return _colors; }

    // Cells (GemContainer.cpp). Outside the grid there is no piece, and the type is empty.
    [[nodiscard]] BaseGem* getGemAt(Cell cell) const { return cell.IsInGrid() ? _gems[cell] : nullptr; }
    [[nodiscard]] BaseGem* getGemAt(int row, int col) const { return getGemAt({row, col}); }
    [[nodiscard]] std::string_view getGemInfo(int row, int col) const;
    [[nodiscard]] const Grid<BaseGem*>& getGems() const { return _gems; }
    [[nodiscard]] GemList getGemAll() const;
    /// The type code of a cell that holds this piece.
    static const std::string& TypeCodeOf(const BaseGem& gem);

    /// Enters the piece on the cell; also what an obstacle calls after changing its piece's colour.
    void addGemInfo(int row, int col, BaseGem* gem);
    /// Empties the cell, and leaves its piece as it is.
    void removeGemInfo(int row, int col);
    /// Destroys the piece, and empties the cell that holds it, if one does.
    void removeGem(BaseGem* gem);
    /// Enters the piece on the cell, and puts its sprite there.
    void addGemAt(BaseGem* gem, int row, int col);
    /// Exchanges the types of two visible cells.
    void swapArray(Cell a, Cell b);
    /// Exchanges the pieces of two cells, without their types and without telling them.
    void swapGem(Cell a, Cell b);
    /// Puts each piece on the other's cell. Their sprites do not move.
    void swapGems(BaseGem* a, BaseGem* b);
    /// The new piece takes the cell of the old one, which is destroyed.
    void switchGem(BaseGem* oldGem, BaseGem* newGem);
    /// The cells that have taken or lost a piece since the last call: all of them, the first time.
    CellBits TakeWrittenCells() { return std::exchange(_writtenCells, {}); }
    /// Those written since then.
    [[nodiscard]] ColumnBits WrittenCellsOfRow(int row) const { return _writtenCells[row]; }
    /// The columns that have had a cell written since the last call: all of them, the first time.
    ColumnBits TakeWrittenColumns() { return std::exchange(_writtenColumns, 0); }

    /// Clears the marks of a turn.
    void reset();
    void endGame();
    void ClearGem();

    // Runs and moves (GemContainerRuns.cpp).
    /// Whether the cell can extend a run of `type`.
    [[nodiscard]] bool checkGem(std::string_view type, Cell cell, bool mustBeSwitchable = false) const;
    [[nodiscard]] int rowStreak(int row, int col) const { return Streak({row, col}, kRight); }
    [[nodiscard]] int colStreak(int row, int col) const { return Streak({row, col}, kDown); }
    [[nodiscard]] bool isStreak(int row, int col) const;
    /// The cell, and the other cells of the runs through it.
    [[nodiscard]] std::vector<Cell> RunCells(Cell cell) const;
    [[nodiscard]] bool isSwitchable(int row, int col) const;
    /// Whether swapping the two fires the first as a wildcard.
    static bool FiresWildcard(const BaseGem* wildcard, const BaseGem* partner);
    /// The first swap, from the bottom left, that is a move. A wildcard's starts from the wildcard.
    std::optional<Swap> FindPossibleSwitch();
    bool checkPossibleSwitch() { return FindPossibleSwitch().has_value(); }

    // The shuffle (GemContainerShuffle.cpp).
    /// False, with nothing moved, if no deal could give a move.
    bool shuffleMap();
    [[nodiscard]] bool checkSwitchColor() const;
    [[nodiscard]] bool checkSwitchArea() const;
    /// A plain gem that is free to be dealt.
    static bool regularGemFilter(const BaseGem* gem);
    [[nodiscard]] GemList getRegularGems() const;
    /// Puts the piece's sprite back on its cell if it has strayed.
    static void checkShuffleIndex(BaseGem* gem);

    // Goals and other questions (GemContainerQueries.cpp).
    /// The hits that the goal pieces can still take, queued ones included.
    [[nodiscard]] int checkClearGem() const;
    /// What the goal board shows of them.
    [[nodiscard]] int getClearGemAmount() const;
    /// On the board and in the row above it.
    [[nodiscard]] int getBringDownNumber() const;
    /// Whether a piece on the cell has reached the bottom of its column.
    [[nodiscard]] bool checkUnderRow(int row, int col) const;
    /// The row on which a piece would come to rest if it blasted the column below it.
    [[nodiscard]] int getBottomRowOfBlast(int row, int col) const;
    /// The visible pieces that pass `checkFilter` (1) or `checkFilter2` (2).
    [[nodiscard]] GemList getOnBoardGemOf(int filter) const;
    /// A free plain gem or bring-down piece.
    static bool checkFilter(const BaseGem* gem);
    /// The same, or a free special gem.
    static bool checkFilter2(const BaseGem* gem);
    [[nodiscard]] std::map<std::string, int> getGemColorList() const;

    /// While an item is aimed: dims or restores the pieces without an obstacle, and those with one.
    void baseGemToBright() { ForVisible(false, &BaseGem::Select1); }
    void baseGemToNormal() { ForVisible(false, &BaseGem::unselect1); }
    void obBaseGemToBright() { ForVisible(true, &BaseGem::Select1); }
    void obBaseGemToNormal() { ForVisible(true, &BaseGem::unselect1); }

    /// Pops the plain gems in a diagonal wave, then raises `clEvent`.
    void clearFinale();
    using ClearEvent = Event<>;
    ClearEvent clEvent;

private:
    friend class LegacyGrid;

    void MarkWritten(int row, int col) {
        _writtenCells[row] |= ColumnBit(col);
        _writtenColumns |= ColumnBit(col);
    }
    void SetColors(const GameModel& model);
    /// Leaves the cell with that type.
    const std::string& DrawColorWithoutRun(Cell cell);
    void CreateLayoutGem(Cell cell, const LayoutCell& layout, std::string_view color);
    BaseGem* CreateSpecialGem(Cell cell, const LayoutCell& layout, std::string_view color);
    BaseGem* CreateRegularGem(Cell cell, const LayoutCell& layout, std::string_view color);

    [[nodiscard]] int Streak(Cell cell, Cell step) const;
    /// `checkGem` for a type that can make a run.
    [[nodiscard]] bool Extends(std::string_view type, Cell cell, bool mustBeSwitchable = false) const;
    bool MakesRun(Swap swap);
    [[nodiscard]] bool checkSpot(Cell cell) const;
    [[nodiscard]] int QueuedGoalHealth() const;
    void ForVisible(bool withObstacle, void (BaseGem::*action)());
    void clearPop(BaseGem* gem);

    GameEngine* _engine;
    ObstacleContainer* _obContainer;
    CombineGemFactory* _combineFactory = nullptr;
    SceneObject* _parent = nullptr;
    Grid<BaseGem*> _gems;
    /// For the engine's scans of falling pieces, which look only where the grid has changed.
    CellBits _writtenCells = [] {
        CellBits all;
        all.fill(kAllColumns);
        return all;
    }();
    ColumnBits _writtenColumns = kAllColumns;
    Grid<std::string> _gemTypes;
    /// The layout's window, in the colours drawn for this play.
    Grid<LayoutCell> _map;
    std::array<std::vector<LayoutCell>, Config::COL> _keepingMap;
    std::vector<std::string> _colors;
    Random _random;
};

}  // namespace glacet
