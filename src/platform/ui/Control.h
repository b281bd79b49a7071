/// What answers to the finger. A press on the control's own rectangle, or on anything below it in the tree,
/// comes here. While it is not interactable it swallows presses and greys, with its children.
///
/// In a template every control takes `interactable` and `greys`, both true by default.
#pragma once

#include "platform/render/Visual.h"

namespace glacet {

class Control : public Visual {
public:
    Control() { blocksTouches = true; }

    void Configure(const Properties& properties) override;
    void Adjust(Placement& placement) const override;

    [[nodiscard]] bool IsInteractable() const { return _isInteractable; }
    void SetInteractable(bool isInteractable) { _isInteractable = isInteractable; }

    /// Points are in the world. Every press ends in `OnRelease`, which is a tap if the finger came up on the
    /// control and no list took it away for scrolling.
    virtual void OnPress(Vec2 /*point*/) {}
    virtual void OnDrag(Vec2 /*point*/) {}
    virtual void OnRelease(bool /*isTap*/) {}
    /// Whether dragging is the control's own business, even inside a list.
    [[nodiscard]] virtual bool KeepsDrag() const { return false; }

private:
    bool _isInteractable = true;
    bool _greys = true;
};

/// A control that is tapped. It squashes under the finger, unless it has `squashes="false"`.
class Pressable : public Control {
public:
    void Configure(const Properties& properties) override;
    void Adjust(Placement& placement) const override;
    void OnPress(Vec2 point) override;
    void OnRelease(bool isTap) override;

private:
    virtual void OnTap() = 0;
    [[nodiscard]] float Squash() const;
    void SetPressed(bool isPressed);

    bool _squashes = true;
    bool _isPressed = false;
    float _squashAtChange = 0;
    double _changeTime = 0;
};

}  // namespace glacet
