/// Keeps the bottom banner up or down, by the server's rule, everywhere but on the title screen. It lives as
/// long as the app.
#pragma once

#include "platform/core/Math.h"
#include "platform/scene/Component.h"

namespace glacet {

class AdBannerController final : public Component {
private:
    void Awake() override;
    void Update() override;
    static void UpdateBanner();

    Vec2 _screenSize;
};

}  // namespace glacet
