/// The idle animation of a creature's sprite: a jellyfish squashes, and a shark bobs.
#pragma once

#include "platform/scene/Component.h"

namespace glacet {

enum class ObsType { O_Jellyfish, O_Urchin, O_Shark };

class ObsAnim final : public Component {
public:
    explicit ObsAnim(ObsType obsType) : type(obsType) {}

    const ObsType type;

private:
    void Start() override;
    Routine JellyAnim();
    Routine Shark();
};

}  // namespace glacet
