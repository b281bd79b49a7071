/// The base of the boosters. A tool is made when the player arms it, fires once on the cell that is then
/// tapped, and costs no move. It belongs to the level.
#pragma once

#include "board/engine/Contexts.h"
#include "pieces/specials/AreaPreview.h"

namespace glacet {

class BaseMagicTool : public Owner {
public:
    explicit BaseMagicTool(const b_object& obj);
    virtual ~BaseMagicTool() = default;

    void setModel(const GemModel* model) { _model = model; }
    void setPosition(int row, int col) { _cell = {row, col}; }
    /// A cell off the board only ends the last preview.
    void showArea(int row, int col);
    /// The turn is held, and the tool counts as armed, until its effect has ended.
    void execute();

    /// How many tools the factory listed when this one was made.
    int idx = -1;

protected:
    [[nodiscard]] virtual GemList Area(Cell cell) const = 0;
    virtual void pop(Cell cell) = 0;
    /// Returns how many seconds the effect lasts.
    virtual double playEffect(Vec2 screenPosition) = 0;

    const b_object _obj;
    const GemModel* _model = nullptr;

private:
    Cell _cell;
    AreaPreview _preview;
};

}  // namespace glacet
