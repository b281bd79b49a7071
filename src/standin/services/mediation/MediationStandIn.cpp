/*
 * Serves advertisements from one slot per format, which holds the unit, its load state, its
 * callbacks and, for a banner or a rectangle, its view. SetSdkKey has to come before
 * InitializeSdk, and Load before Show. A load ends after a configured wait with an event for
 * success or failure. Showing a full-screen advertisement uses its load up, whereas a banner or
 * rectangle stays loaded and is merely switched on and off. Delayed callbacks keep references into
 * `_slots`, which stay valid because a std::map does not move its entries and none is erased here.
 */
#include "standin/services/mediation/MediationStandIn.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "platform/core/Settings.h"
#include "platform/device/Screen.h"
#include "platform/scene/Template.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "standin/services/Dialog.h"
#include "standin/services/mediation/FullScreenAd.h"

namespace glacet::standin {
namespace {

constexpr const char* kFailLoad = "standin.mediation.fail_load";
constexpr const char* kFailDisplay = "standin.mediation.fail_display";

// The name serves as the word in the fail settings, as part of the key for a full-screen duration
// and as the label in the debugger.
struct FormatTraits {
    std::string_view name;
    /// Empty for a full-screen format.
    std::string_view viewTemplate;
};

FormatTraits TraitsOf(MediationFormat format) {
    switch (format) {
        case MediationFormat::Banner: return {"banner", "StandIn/Ads/Banner"};
        case MediationFormat::MediumRectangle: return {"rectangle", "StandIn/Ads/Rectangle"};
        case MediationFormat::Interstitial: return {"interstitial"};
        case MediationFormat::Rewarded: return {"rewarded"};
    }
    return {};
}

// With "interstitial rectangle" those two formats are listed, and with "all" every format is.
bool IsListed(std::string_view setting, MediationFormat format) {
    return std::ranges::any_of(
        SplitWords(Settings::Current().String(setting)),
        [format](const std::string& word) { return word == "all" || word == TraitsOf(format).name; });
}

// Multiply units by this to get pixels, and divide pixels by it to get units.
float PixelsPerUnit() {
    return Screen::Dpi() / IMediationSdk::kUnitsPerInch;
}

}  // namespace

void MediationStandIn::InitializeSdk() {
    // Without a key the call ends silently: no event is raised, now or later.
    if (!_hasKey) return;
    After(this, NextFrame(), [this] {
        _isInitialized = true;
        OnSdkInitialized.Raise();
    });
}

void MediationStandIn::Load(MediationFormat format, const std::string& adUnit) {
    Slot& slot = _slots[format];
    slot.adUnit = adUnit;
    // The view is made at the first load and reused by later ones, so it has to outlive a change
    // of scene. Full-screen formats get a new screen at each show instead.
    if (const std::string_view path = TraitsOf(format).viewTemplate; !path.empty() && !slot.view) {
        slot.view = Instantiate(path);
        slot.view->KeepAcrossScenes();
    }
    After(this, Seconds(Settings::Current().Float("standin.mediation.load_seconds")),
          [&slot, format, adUnit] {
              // The fail list is read when the wait ends, so a change made during the wait still
              // counts. The event names the unit this load was started for, even if the slot has
              // since been given another.
              slot.isLoaded = !IsListed(kFailLoad, format);
              (slot.isLoaded ? slot.callbacks.OnLoaded : slot.callbacks.OnLoadFailed).Raise(adUnit);
          });
}

bool MediationStandIn::IsReady(MediationFormat format, const std::string& adUnit) const {
    // Looks up without adding a slot, and a format never used is simply not ready.
    const auto found = _slots.find(format);
    return found != _slots.end() && found->second.isLoaded && found->second.adUnit == adUnit;
}

void MediationStandIn::Show(MediationFormat format, const std::string& adUnit) {
    if (TraitsOf(format).viewTemplate.empty()) return ShowFullScreen(format, adUnit);
    // A ready slot has been through Load, which made its view. If it is not ready, nothing is
    // shown and no event is raised.
    if (IsReady(format, adUnit)) _slots[format].view->SetActive(true);
}

void MediationStandIn::Hide(MediationFormat format, const std::string& /*adUnit*/) {
    if (SceneObject* view = _slots[format].view) view->SetActive(false);
}

void MediationStandIn::ShowFullScreen(MediationFormat format, const std::string& adUnit) {
    Slot& slot = _slots[format];
    const bool canShow = IsReady(format, adUnit) && !IsListed(kFailDisplay, format);
    // Cleared only after `canShow` has been worked out, since IsReady depends on it. A failed
    // display uses the load up as well, so either way the next show needs a new Load.
    slot.isLoaded = false;
    if (!canShow) return ReportLater(slot.callbacks.OnDisplayFailed, adUnit);

    const bool isRewarded = format == MediationFormat::Rewarded;
    const int seconds =
        Settings::Current().Int(fmt::format("standin.mediation.{}_seconds", TraitsOf(format).name));
    // The reward waits for the close, so that the game gives it where the player can see it.
    ShowFullScreenAd(isRewarded ? FullScreenAdKind::Rewarded : FullScreenAdKind::Interstitial, seconds,
                     [&callbacks = slot.callbacks, isRewarded, adUnit](bool wasWatched) {
                         // The reward comes before OnHidden. A rewarded advertisement closed too
                         // early raises OnHidden alone.
                         if (isRewarded && wasWatched) callbacks.OnRewardReceived.Raise(adUnit);
                         callbacks.OnHidden.Raise(adUnit);
                     });
}

// `notification` is kept by reference until the next frame, so it has to belong to a slot and not
// to a local.
void MediationStandIn::ReportLater(MediationCallbacks::UnitEvent& notification, std::string adUnit) {
    After(this, NextFrame(), [&notification, adUnit = std::move(adUnit)] { notification.Raise(adUnit); });
}

SceneObject* MediationStandIn::Creative(MediationFormat format) const {
    const auto found = _slots.find(format);
    return found != _slots.end() && found->second.view ? found->second.view->Find("Creative") : nullptr;
}

void MediationStandIn::SetBannerBackgroundColor(const std::string& /*adUnit*/, Color color) {
    if (SceneObject* banner = Creative(MediationFormat::Banner)) banner->GetComponent<Image>()->color = color;
}

Rect MediationStandIn::GetBannerLayout(const std::string& /*adUnit*/) const {
    const SceneObject* banner = Creative(MediationFormat::Banner);
    if (!banner) return {};
    const Rect rect = banner->WorldRect();
    // Turns a rectangle measured from the bottom of the screen into one measured from the top. On
    // a screen 1920 high, a banner at y 0 with height 150 gets y 1920 - 150 = 1770.
    return {rect.x, Screen::Size().y - rect.Max().y, rect.width, rect.height};
}

float MediationStandIn::GetAdaptiveBannerHeight() const {
    // Rounds in pixels before converting: at 1.5 pixels per unit, 149.6 becomes 150 and then 100
    // units.
    return std::round(GetBannerLayout({}).height) / PixelsPerUnit();
}

void MediationStandIn::UpdateMRecPosition(const std::string& /*adUnit*/, Vec2 position) {
    SceneObject* rectangle = Creative(MediationFormat::MediumRectangle);
    if (!rectangle) return;
    const float scale = rectangle->Parent()->GetComponent<Canvas>()->ScaleFactor();
    Transform& transform = rectangle->transform;
    // Anchored to the top left corner, where y grows upwards, while the given position counts
    // downwards; hence the minus sign. At 3 pixels per unit and a canvas scale of 2, {10, 20}
    // becomes {15, -30}.
    transform.anchorMin = transform.anchorMax = transform.pivot = {0, 1};
    transform.position = AtDepth(Vec2{position.x, -position.y} * (PixelsPerUnit() / scale), 0);
}

void MediationStandIn::SetLocalExtraParameter(MediationFormat format, const std::string& adUnit,
                                              const std::string& key, MediationParameter value) {
    Slot& slot = _slots[format];
    // A parameter for a unit other than the one last loaded is dropped, so Load has to name the
    // unit first.
    if (slot.adUnit == adUnit) slot.parameters[key] = value;
}

void MediationStandIn::SetTestDeviceAdvertisingIdentifiers(std::vector<std::string> identifiers) {
    _isTestDevice = !identifiers.empty();
}

void MediationStandIn::ShowMediationDebugger() {
    // Any entry counts as failing: with only "rectangle" listed, the button offers to let loads
    // succeed and clears the whole list.
    const bool areLoadsFailing = !Settings::Current().String(kFailLoad).empty();
    const auto switchFailing = [this, areLoadsFailing] {
        Settings::Current().Set(kFailLoad, areLoadsFailing ? "" : "all");
        // What has been loaded ahead would hide the change.
        for (const auto format : {MediationFormat::Interstitial, MediationFormat::Rewarded}) {
            _slots[format].isLoaded = false;
        }
        // Opens the dialog anew, because its text and button label were fixed when it was built.
        ShowMediationDebugger();
    };
    ShowDialog({.service = "Ad mediation",
                .title = "Mediation debugger",
                .message = Describe(),
                .choices = {{"Close_Button", "Close"},
                            {"FailLoads_Button",
                             areLoadsFailing ? "Let loads succeed" : "Make loads fail",
                             {this, switchFailing}}}});
}

std::string MediationStandIn::Describe() const {
    std::string text =
        fmt::format("{}, {}{}", _isInitialized ? "Initialised" : "Not initialised",
                    _hasConsent ? "consent given" : "no consent", _isTestDevice ? ", test device" : "");
    for (const auto& [format, slot] : _slots) {
        // CallbacksOf and Hide create a slot too, so one may exist for a format that was never
        // loaded.
        if (slot.adUnit.empty()) continue;
        text += fmt::format("\n{}: {}", TraitsOf(format).name, slot.isLoaded ? "loaded" : "not loaded");
        for (const auto& [key, value] : slot.parameters) {
            // The parameters follow the state on the same line, as in "rewarded: loaded,
            // bidding_debug_mode true".
            text += fmt::format(", {} {}", key,
                                std::visit([](auto held) { return fmt::to_string(held); }, value));
        }
    }
    return text;
}

}  // namespace glacet::standin
