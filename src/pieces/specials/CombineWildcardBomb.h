/// Two wildcards in one bubble. Each stage clears the colour that is most numerous on the board at the time.
#pragma once

#include "pieces/specials/TwoStageGem.h"

namespace glacet {

class CombineWildcardBomb final : public TwoStageGem {
public:
    using TwoStageGem::TwoStageGem;

private:
    [[nodiscard]] std::string SpriteKey() const override;
    [[nodiscard]] GemList Area() const override;
    void Fire(Stage stage) override;
    /// Of equally numerous colours, the one with the lowest code. Empty on a board without coloured pieces.
    [[nodiscard]] std::string getMostNumerousColor() const;
};

}  // namespace glacet
