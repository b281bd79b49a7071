/// Raises `OnClick` when it is tapped. It needs no graphic: its object's rectangle is what is pressed.
///
///     <Button interactable="true" greys="true" squashes="true" silent="false"/>
#pragma once

#include "platform/reactive/Event.h"
#include "platform/ui/Control.h"

namespace glacet {

class Button final : public Pressable {
public:
    void Configure(const Properties& properties) override;

    /// Raised, ahead of its own `OnClick`, for every button that is not `silent`: the place for a click
    /// sound.
    static Event<Button&>& OnAnyClick();

    Event<> OnClick;
    /// Raised as a finger comes down on it, a moment ahead of any click: the place to begin what the click
    /// will need.
    Event<> OnTouchDown;

private:
    void OnPress(Vec2 point) override;
    void OnTap() override;

    bool _isSilent = false;
};

}  // namespace glacet
