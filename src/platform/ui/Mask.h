/// Cuts its object and everything below it off at the object's rectangle, for the eye and for the finger.
///
///     <Mask/>
#pragma once

#include "platform/render/Visual.h"

namespace glacet {

class Mask : public Visual {
public:
    void Adjust(Placement& placement) const override;
};

}  // namespace glacet
