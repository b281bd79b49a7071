/*
 * Wires a panel's buttons to a CrossPromotionStack of its own. Configure finds the widgets and
 * subscribes to the callbacks, then Initialize stores the keys and ResetCrossPromotion builds the
 * stack and starts a session. The outcome comes back through _toolCallbacks to ShowSessionOutcome,
 * which sets the buttons and the state text.
 */
#include "crosspromo/debug/DebugToolView.h"

#include "platform/scene/Properties.h"

namespace glacet::Ombrix::CrossPromotion::inline Debug {

void DebugToolView::Configure(const Properties& properties) {
    _initializeButton = properties.Ref<Button>("Initialize_Button");
    _initializeStateText = properties.Ref<Text>("InitializeState_Text");
    _openInterstitialViewButton = properties.Ref<Button>("OpenInterstitial_Button");
    _infoView = properties.Ref<DebugToolInfoView>("InfoView");
    _environmentView = properties.Ref<DebugToolEnvironmentView>("EnvironmentView");
    _interstitialView = properties.Ref<DebugToolInterstitialView>("InterstitialView");

    _initializeButton->OnClick.Add(this, &DebugToolView::OnInitializeButtonClicked);
    _openInterstitialViewButton->OnClick.Add(this, &DebugToolView::OnOpenInterstitialView);
    properties.Ref<Button>("Close_Button")->OnClick.Add(this, &DebugToolView::OnCloseButtonClicked);

    // Ahead of the first session, whose failure reaches only those who listen when it is sent.
    _toolCallbacks.OnInitializedEvent.Add(this, [this] { ShowSessionOutcome(true); });
    _toolCallbacks.OnInitializeFailedEvent.Add(this, [this](const AdError&) { ShowSessionOutcome(false); });
}

void DebugToolView::Initialize(std::string devKey, std::string liveKey, bool debugMode) {
    // While either key is still empty, a further call replaces both and resets again.
    if (!_devKey.empty() && !_liveKey.empty()) return;
    _devKey = std::move(devKey);
    _liveKey = std::move(liveKey);
    ResetCrossPromotion(debugMode);
}

void DebugToolView::ResetCrossPromotion(bool debugMode) {
    _debugMode = debugMode;
    const std::string& key = debugMode ? _devKey : _liveKey;
    // The old stack is destroyed before its successor is constructed, so the two never exist
    // together.
    _stack.reset();
    _stack = std::make_unique<CrossPromotionStack>(key, debugMode, nullptr, _toolCallbacks);

    // A successful session disabled this button. It is enabled before the new session starts, so
    // that an outcome reported during the call has the last word.
    _initializeButton->SetInteractable(true);
    Controller().Initialize();
    _environmentView->UpdateUI();
    _infoView->UpdateUI(key);
}

void DebugToolView::ShowSessionOutcome(bool isInitialized) {
    // After a failure the button stays usable, for another try.
    _initializeButton->SetInteractable(!isInitialized);
    _initializeStateText->text = isInitialized ? "State: SDK Initialized" : "State: SDK Initialize failed";
    _openInterstitialViewButton->SetInteractable(isInitialized);
}

}  // namespace glacet::Ombrix::CrossPromotion::inline Debug
