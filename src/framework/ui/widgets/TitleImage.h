/// Makes the title picture as wide as the screen's longer side, so that a square one covers any screen.
#pragma once

#include "platform/scene/Component.h"

namespace glacet {

class TitleImage final : public Component {
    void Awake() override;
};

}  // namespace glacet
