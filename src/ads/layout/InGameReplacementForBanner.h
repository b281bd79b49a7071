/// Keeps an object of the play scene level with the board as the banner comes and goes. Where the object
/// stands when the board is built counts as its place for the banner as it is then.
#pragma once

#include "ads/layout/BannerUtils.h"
#include "platform/scene/Component.h"

namespace glacet {

class InGameReplacementForBanner final : public Component {
private:
    void OnEnable() override;
    void OnDisable() override;
    void UpdateSafeArea();

    BannerWatcher _banner{this, [this] { UpdateSafeArea(); }};
    Scope _whileEnabled{this};
    bool _canUpdate = false;
    /// The board offset that the object's position already allows for.
    float _bannerHeight = 0;
};

}  // namespace glacet
