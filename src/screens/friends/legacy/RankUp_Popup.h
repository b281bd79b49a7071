/// Tells the player that they have passed a friend in a ranking. No screen opens it.
#pragma once

#include "framework/ui/UiBase.h"

namespace glacet {

class RankUp_Popup final : public UiBase {
public:
    using UiBase::UiBase;
};

}  // namespace glacet
