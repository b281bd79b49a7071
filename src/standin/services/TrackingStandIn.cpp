/*
 * Asks the player once whether tracking is allowed and keeps the answer in the preferences. The
 * status is derived from them at each call, so the object holds no state of its own.
 * RequestAuthorization reports through OnAnswered, whether or not it had to show the prompt.
 */
#include "standin/services/TrackingStandIn.h"

#include "platform/anim/Routine.h"
#include "platform/storage/KeyValueStore.h"
#include "standin/services/Dialog.h"
#include "standin/services/Failing.h"

namespace glacet::standin {
namespace {

constexpr std::string_view kAllowedKey = "standin_tracking_allowed";

}  // namespace

TrackingStatus TrackingStandIn::GetAuthorizationStatus() const {
    // Comes first, so that a restricted device outweighs an answer stored earlier.
    if (Fails("tracking", "restricted")) return TrackingStatus::RESTRICTED;
    if (!Preferences().Has(kAllowedKey)) return TrackingStatus::NOT_DETERMINED;
    return Preferences().GetBool(kAllowedKey) ? TrackingStatus::AUTHORIZED : TrackingStatus::DENIED;
}

void TrackingStandIn::RequestAuthorization() {
    const auto report = [this] { OnAnswered.Raise(GetAuthorizationStatus()); };
    if (GetAuthorizationStatus() != TrackingStatus::NOT_DETERMINED) {
        // With nothing left to ask, the listeners still get their event, but not before this call
        // has returned.
        After(this, NextFrame(), report);
        return;
    }

    const auto answer = [&](bool allows) {
        return Action<>(this, [allows, report] {
            // Stored before the report, which reads the status back from the preferences.
            Preferences().SetBool(kAllowedKey, allows);
            report();
        });
    };
    ShowDialog({.service = "Tracking prompt",
                .title = "Allow tracking?",
                .message = "May Glacet track your activity across other companies' apps and web sites?",
                .choices = {{"Allow_Button", "Allow", answer(true)},
                            {"DoNotTrack_Button", "Do not track", answer(false)}}});
}

}  // namespace glacet::standin
