/// Makes Escape press the `Close_Button` that the player could press at that moment: that of the top popup or
/// dialog, unless it is hidden, disabled or covered.
#pragma once

#include "platform/scene/Component.h"

namespace glacet {

class BackButton final : public Component {
    void Update() override;
};

}  // namespace glacet
