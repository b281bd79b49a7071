/// Lets its object survive scene loads.
#pragma once

#include "platform/scene/SceneObject.h"

namespace glacet {

class DontDestroy final : public Component {
    void Awake() override { Object().KeepAcrossScenes(); }
};

}  // namespace glacet
