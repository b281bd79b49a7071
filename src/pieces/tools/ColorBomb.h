/// The booster that clears the colour of the tapped gem.
#pragma once

#include "pieces/tools/BaseMagicTool.h"

namespace glacet {

class ColorBomb final : public BaseMagicTool {
public:
    using BaseMagicTool::BaseMagicTool;

private:
    [[nodiscard]] GemList Area(Cell cell) const override;
    void pop(Cell cell) override;
    double playEffect(Vec2 screenPosition) override;
    [[nodiscard]] std::string ColorAt(Cell cell) const;
};

}  // namespace glacet
