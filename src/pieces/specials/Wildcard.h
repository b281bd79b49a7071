/// The single special gem that clears a colour: that of whatever set it off, or else one drawn at random.
/// It has no colour of its own, so no run takes it.
#pragma once

#include "pieces/specials/SpecialGem.h"

namespace glacet {

class Wildcard final : public SpecialGem {
public:
    using SpecialGem::SpecialGem;

    void setColor(std::string_view target) override { _color = target; }
    void pop(bool stop, bool special, bool showEffect) override;

private:
    [[nodiscard]] std::string SpriteKey() const override { return getType(); }
    void bombPop();
    void sehffleComplete();

    std::string _color;
    bool _isPopped = false;
};

}  // namespace glacet
