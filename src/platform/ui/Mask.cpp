/*
 * Narrows the clip that is already there, so nested masks intersect.
 */
#include "platform/ui/Mask.h"

namespace glacet {

void Mask::Adjust(Placement& placement) const {
    placement.clip = placement.clip.Within(placement.toWorld.Apply(placement.rect));
}

}  // namespace glacet
