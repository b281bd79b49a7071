/// The look that all visible stand-ins share: a sheet over the whole game, marked as a stand-in, with a
/// message and a column of buttons. One that needs more than that builds on the template `StandIn/Frame`.
#pragma once

#include <string>
#include <vector>

#include "platform/reactive/Event.h"

namespace glacet {
class SceneObject;
}

namespace glacet::standin {

struct DialogChoice {
    /// The button's object. Escape presses the one named "Close_Button".
    std::string name;
    std::string label;
    /// Runs after the dialog has closed.
    Action<> onChosen;
};

struct Dialog {
    /// What is being stood in for, such as "Consent service".
    std::string service;
    std::string title;
    std::string message;
    /// From the top; the first is the one that stands out.
    std::vector<DialogChoice> choices;
};

/// The dialog stays, also across scenes, until a button is pressed or its object is destroyed.
SceneObject* ShowDialog(const Dialog& dialog);

}  // namespace glacet::standin
