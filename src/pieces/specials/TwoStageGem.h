/// A compound gem that fires twice: when it is tapped, and again from wherever it lies once the board has
/// settled. It holds the turn from the first stage until it has left the board.
#pragma once

#include "board/engine/Hold.h"
#include "pieces/specials/CompoundGem.h"

namespace glacet {

class TwoStageGem : public CompoundGem {
public:
    using CompoundGem::CompoundGem;

    /// Fires the next stage; the second only with `stop`, which says that the board has settled.
    void pop(bool stop, bool special, bool showEffect) override;
    void checkDestroy(BaseGem* gem) override;
    void destroy() override;

protected:
    enum class Stage { First, Second };

    virtual void Fire(Stage stage) = 0;

private:
    static constexpr int kStages = 2;

    void BeginFirstStage();
    void BeginSecondStage();
    void onComplete();

    /// The stages left.
    int _count = kStages;
    Hold _hold;
};

}  // namespace glacet
