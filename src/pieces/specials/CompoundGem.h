/// What two single special gems become side by side. No run or blast takes a compound gem: it waits in its
/// bubble for a tap, which costs a move, or for the finale.
#pragma once

#include "pieces/specials/AreaPreview.h"
#include "pieces/specials/ICombineGem.h"
#include "pieces/specials/SpecialGem.h"

namespace glacet {

class CompoundGem : public SpecialGem, public ICombineGem {
public:
    using SpecialGem::SpecialGem;

    void setModel(const GemModel* model, bool change, SceneObject* parent) override;

    void init(const a_object&) override {}
    void showArea(int atRow, int atCol) override;
    BaseGem* onClick(int atRow, int atCol) override;
    void checkDestroy(BaseGem*) override {}

protected:
    /// The pieces that the gem would take if it were tapped now.
    [[nodiscard]] virtual GemList Area() const = 0;
    void ClearPreview() { _preview.Show({}); }

    bool _isPopped = false;

private:
    [[nodiscard]] float SpriteDepth() const override;

    AreaPreview _preview;
};

}  // namespace glacet
