/// The ice over a goal piece, which owns it. Its sprite hangs on the piece's, and so moves and goes with it.
#pragma once

#include "platform/anim/Tween.h"

namespace glacet {

class BaseGem;
class SpriteRenderer;

class IceCover final : public Owner {
public:
    explicit IceCover(BaseGem& gem);

    /// Hangs a whole cover on the piece's sprite if the piece has health left.
    void setHealth();
    /// Lets the piece show through for a moment.
    void Pulse(float seconds);
    void unselect(float seconds);
    void pop();

private:
    BaseGem& _gem;
    Handle<SpriteRenderer> _skin;
    Tween _fade;
};

}  // namespace glacet
