/// Tells a returning player, once, that lives no longer run out. A beginner has never known otherwise, and is
/// told nothing.
#pragma once

#include "platform/scene/Component.h"
#include "screens/life/InfiniteLifeData.h"

namespace glacet {

class UiHudLife;

class InfiniteLife final : public Component {
public:
    /// Before the counter is set up, for it shows what is decided here.
    void Init(UiHudLife* uiHudLife) const;

    static bool DidWatchInfiniteLifeEffect() {
        return InfiniteLifeData::GetDidWatchInfiniteLifeNoticePopup();
    }
};

}  // namespace glacet
