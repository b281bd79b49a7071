/// Anchors its object to the part of the screen that no notch covers, again whenever the screen changes size.
/// The object's offsets are left alone.
#pragma once

#include "platform/core/Math.h"
#include "platform/scene/Component.h"

namespace glacet {

class SafeArea : public Component {
public:
    /// Runs once on waking. A later change of the screen moves the anchors without calling it.
    virtual void UpdateSafeArea() { ApplyAnchors(); }

protected:
    void Awake() override { UpdateSafeArea(); }
    void Update() override;

private:
    void ApplyAnchors();

    Vec2 _screenSize;
};

}  // namespace glacet
