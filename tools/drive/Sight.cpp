/*
 * Reads the screen from the list of arranged visuals, which runs from back to front, and not by
 * searching the scene tree. The searches by name walk that list in reverse and climb from each
 * visual to the element that bears the name; the position of an element's centre decides whether
 * it is in view. AppState joins the app's state, the open UI, the player and the board into one
 * JSON object.
 */
#include "drive/Sight.h"

#include <algorithm>
#include <cmath>

#include "devtools/console/DebugConsole.h"
#include "drive/BoardCommands.h"
#include "framework/app/CoreServices.h"
#include "framework/app/states/StateMgr.h"
#include "framework/ui/UiMgr.h"
#include "platform/device/Screen.h"
#include "platform/render/Visual.h"
#include "platform/scene/Scene.h"
#include "platform/storage/Json.h"
#include "platform/ui/Control.h"
#include "platform/ui/Pointer.h"
#include "platform/ui/Text.h"
#include "server/player/DataMgr.h"

namespace glacet::Driver {
namespace {

/// What is drawn of an element, or of something inside it.
struct Sighting {
    const SceneObject* element = nullptr;
    // Belongs to the visual that was found, which may lie deeper in the tree than the element
    // itself.
    Rect clip;
};

std::vector<PlacedVisual> Visuals() {
    std::vector<PlacedVisual> visuals;
    ArrangeVisuals(ArrangeFor::Drawing, visuals);
    return visuals;
}

// Only the centre counts, as that is where a click lands: an element half off the screen is in
// view as long as its centre is not cut off.
bool IsInView(const SceneObject& object, const Rect& clip) {
    const Vec2 centre = object.WorldRect().Center();
    return clip.Contains(centre) && Rect{0, 0, Screen::Size().x, Screen::Size().y}.Contains(centre);
}

/// From front to back. An element that is still fading in counts, for it can be pressed.
std::vector<Sighting> SightingsOf(std::string_view name) {
    std::vector<PlacedVisual> visuals;
    ArrangeVisuals(ArrangeFor::Touching, visuals);
    std::vector<Sighting> sightings;
    for (auto placed = visuals.rbegin(); placed != visuals.rend(); ++placed) {
        // Climbs from the visual to the nearest object of that name, itself included. An element
        // with three visuals is therefore sighted three times, and one that has none in or below
        // it is not found at all.
        const SceneObject* object = &placed->visual->Object();
        while (object && object->name != name) object = object->Parent();
        if (object) sightings.push_back({object, placed->placement.clip});
    }
    return sightings;
}

Json PlayerState() {
    const UserData& user = DataMgr::Instance()->User;
    // An empty Mid is taken as no player, and the state then shows null instead of a level and
    // coins.
    if (user.Mid.empty()) return nullptr;
    return {{"level", user.Level()}, {"coin", user.Coin()}, {"gem", user.Gem()}};
}

}  // namespace

const SceneObject* TopmostElement(std::string_view name) {
    for (const Sighting& sighting : SightingsOf(name)) {
        // The first sighting in view is the frontmost; those further forward whose centre is
        // clipped or off the screen are passed over.
        if (IsInView(*sighting.element, sighting.clip)) return sighting.element;
    }
    return nullptr;
}

std::vector<Vec2> CentresOf(std::string_view name) {
    std::vector<Vec2> centres;
    for (const Sighting& sighting : SightingsOf(name)) {
        const Vec2 centre = sighting.element->WorldRect().Center();
        // Rounding lets movement below a pixel pass as standing still for WaitWhileSliding. An
        // element appears here once for each sighting, so a visual that comes or goes changes the
        // list as well.
        centres.push_back({std::round(centre.x), std::round(centre.y)});
    }
    return centres;
}

std::vector<Button> Buttons() {
    std::vector<PlacedVisual> visuals;
    ArrangeVisuals(ArrangeFor::Touching, visuals);
    std::vector<Button> buttons;
    for (auto placed = visuals.rbegin(); placed != visuals.rend(); ++placed) {
        const auto* control = dynamic_cast<const Control*>(placed->visual);
        if (!control || !control->IsInteractable() || !IsInView(control->Object(), placed->placement.clip))
            continue;
        const Vec2 centre = control->Object().WorldRect().Center();
        // Asks the pointer who would take a tap at the centre, so a control with another one above
        // that point is left out.
        if (Pointer::ControlAt(centre) == control) buttons.push_back({control->Object().name, centre});
    }
    return buttons;
}

std::vector<std::string> VisibleTexts() {
    std::vector<std::string> texts;
    for (const auto& [visual, placement] : Visuals()) {
        const auto* label = dynamic_cast<const Text*>(visual);
        // The two opacities multiply: a label of full alpha in a group at 0.5 is still reported,
        // and one factor of 0 hides it.
        if (!label || label->text.empty() || placement.opacity * label->color.a <= 0) continue;
        if (IsInView(label->Object(), placement.clip)) texts.push_back(label->PlainText());
    }
    return texts;
}

bool IsOpen(UiType type) {
    return CoreServices::Ui()->IsOpen(type);
}

bool IsLoading() {
    return CoreServices::Ui()->IsLoading();
}

bool IsConsoleOpen() {
    // A scene without a console gives false, the same as a closed one.
    const auto* console = Scene::Current().FindComponent<DebugConsole>();
    return console && console->IsOpen();
}

// Put together anew at each call. The command "expect" addresses these members by path, such as
// /player/coin, so renaming one breaks the scripts that name it.
Json AppState() {
    Json ui = Json::array();
    for (const UiContainer* container : CoreServices::Ui()->Containers())
        ui.push_back(NameOf(container->Type()));
    return {{"app", NameOf(CoreServices::State()->CurState())},
            {"ui", ui},
            {"loading", IsLoading()},
            {"player", PlayerState()},
            {"board", BoardState()}};
}

}  // namespace glacet::Driver
