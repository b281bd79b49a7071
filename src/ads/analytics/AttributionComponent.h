/// Starts the attribution SDK, with the setting `attribution.app_token`. Nothing else in the game calls that
/// SDK.
#pragma once

#include "platform/scene/Component.h"

namespace glacet {

class AttributionComponent final : public Component {
    void Awake() override;
};

}  // namespace glacet
