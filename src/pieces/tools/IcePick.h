/// The boosters that clear lines through the tapped cell.
#pragma once

#include "pieces/specials/LineBlast.h"
#include "pieces/tools/BaseMagicTool.h"

namespace glacet {

/// Clears the row or the column, as its model says.
class IcePick : public BaseMagicTool {
public:
    using BaseMagicTool::BaseMagicTool;

private:
    [[nodiscard]] virtual Lines Direction() const;
    [[nodiscard]] GemList Area(Cell cell) const override;
    void pop(Cell cell) override;
    double playEffect(Vec2 screenPosition) override;
};

class DoubleIcePick final : public IcePick {
public:
    using IcePick::IcePick;

private:
    [[nodiscard]] Lines Direction() const override { return Lines::Cross; }
};

}  // namespace glacet
