/// Drives the tracking-permission manager, beside the start-up chain.
#pragma once

#include "platform/scene/Component.h"

namespace glacet {

class IAppTrackingTransparencyManager;

class ATTComponent final : public Component {
    void Awake() override;
    void Update() override;
    void OnApplicationFocus(bool hasFocus) override;

    IAppTrackingTransparencyManager* _attManager = nullptr;
};

}  // namespace glacet
