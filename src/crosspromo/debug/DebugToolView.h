/// A developer's panel for trying a session and an interstitial against the test or the live server. It owns
/// an SDK stack of its own, which shares only the cache folder with the app's.
#pragma once

#include <memory>
#include <string>

#include "crosspromo/core/CrossPromotionStack.h"
#include "crosspromo/debug/DebugToolPanels.h"

namespace glacet::Ombrix::CrossPromotion::inline Debug {

using DebugToolCallbacks = CrossPromotionInternalCallbacks;

class DebugToolView final : public Component {
public:
    void Configure(const Properties& properties) override;

    /// Does nothing once it has both keys.
    void Initialize(std::string devKey, std::string liveKey, bool debugMode);
    /// Starts afresh, as a new user, on the test server or the live one.
    void ResetCrossPromotion(bool debugMode);

    [[nodiscard]] DebugToolCallbacks& ToolCallbacks() { return _toolCallbacks; }
    /// These are there from `Initialize` on, and are replaced by each reset.
    [[nodiscard]] ICrossPromotionController& Controller() const { return _stack->controller; }
    [[nodiscard]] const ICrossPromotionDataController& DataController() const {
        return _stack->dataController;
    }
    [[nodiscard]] const ICrossPromotionAdPlacementRatioContainer& AdPlacementRatioContainer() const {
        return _stack->controller;
    }
    [[nodiscard]] bool DebugMode() const { return _debugMode; }

private:
    void OnInitializeButtonClicked() { Controller().Initialize(); }
    void OnOpenInterstitialView() { _interstitialView->Show(); }
    void OnCloseButtonClicked() { Object().SetActive(false); }
    void ShowSessionOutcome(bool isInitialized);

    Button* _initializeButton = nullptr;
    Text* _initializeStateText = nullptr;
    Button* _openInterstitialViewButton = nullptr;
    DebugToolInfoView* _infoView = nullptr;
    DebugToolEnvironmentView* _environmentView = nullptr;
    DebugToolInterstitialView* _interstitialView = nullptr;

    DebugToolCallbacks _toolCallbacks;
    std::unique_ptr<CrossPromotionStack> _stack;
    std::string _devKey;
    std::string _liveKey;
    bool _debugMode = true;
};

}  // namespace glacet::Ombrix::CrossPromotion::inline Debug
