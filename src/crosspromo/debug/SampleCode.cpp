/*
 * Connects the scene's buttons to the static calls of CrossPromotionSdk and its events to a line
 * of text. Configure handles the outgoing half: a click may show the loading overlay and then
 * calls the SDK. Awake handles the returning half: each event is announced, and some of them take
 * the overlay away again. The two halves share only _log and _loadingUI.
 */
#include "crosspromo/debug/SampleCode.h"

#include "crosspromo/core/CrossPromotionCallbacks.h"
#include "crosspromo/core/CrossPromotionSdk.h"
#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "platform/scene/Properties.h"
#include "platform/ui/Button.h"

namespace glacet::Ombrix::CrossPromotion::inline Sample {
namespace {

// One button's name, the SDK call it makes and the format passed to that call. showsLoading tells
// whether a click puts up the overlay.
struct FormatButton {
    std::string_view name;
    void (*call)(AdType);
    AdType type;
    bool showsLoading = true;
};

// Showing a banner is the one call without the overlay, and accordingly none of the banner's
// display or fallback events hides it.
constexpr FormatButton kFormatButtons[] = {
    {"LoadInterstitial_Button", CrossPromotionSdk::Load, AdType::Interstitial},
    {"LoadBanner_Button", CrossPromotionSdk::Load, AdType::Banner},
    {"LoadReward_Button", CrossPromotionSdk::Load, AdType::Reward},
    {"ShowInterstitial_Button", CrossPromotionSdk::Show, AdType::Interstitial},
    {"ShowBanner_Button", CrossPromotionSdk::Show, AdType::Banner, false},
    {"ShowReward_Button", CrossPromotionSdk::Show, AdType::Reward},
};

}  // namespace

void SampleCode::Configure(const Properties& properties) {
    _log = properties.Ref<Text>("log");
    _loadingUI = properties.Object("loadingUI");

    // The reference capture is good only during Configure, which is as long as this helper is
    // used; the handlers passed to it must not borrow its locals.
    const auto onClick = [&](std::string_view button, std::function<void()> handler) {
        properties.Ref<Button>(button)->OnClick.Add(this, std::move(handler));
    };
    // The key is read at each click, not when the scene is set up.
    onClick("Initialize_Button", [] { CrossPromotionSdk::Initialize(GetSdkKey(), true); });
    onClick("Debugger_Button", [] { CrossPromotionSdk::OpenDebugger(GetSdkKey(), GetSdkKey()); });
    for (const FormatButton& button : kFormatButtons) {
        onClick(button.name, [this, button] {
            // The overlay goes up before the call, so that an event raised during the call can
            // still hide it.
            if (button.showsLoading) _loadingUI->SetActive(true);
            button.call(button.type);
        });
    }
}

std::string SampleCode::GetSdkKey() {
    const bool isIos = Device::Platform() == TargetPlatform::Ios;
    return Settings::Current().String(isIos ? "cross_promotion.sample_ios_key"
                                            : "cross_promotion.sample_android_key");
}

// A template, because the events differ in type; the listener accepts whatever arguments they
// carry and ignores them. It keeps the string_view itself, so the text must outlive the
// subscription, as the literals in Awake do.
template <class SdkEvent>
void SampleCode::Announce(SdkEvent& event, std::string_view text, Loading loading) {
    event.Add(this, [this, text, loading](const auto&...) {
        SetLogText(text);
        if (loading == Loading::Hides) _loadingUI->SetActive(false);
    });
}

// An event hides the overlay where it ends the wait. For a reward, the click on show puts it up,
// "show finished" leaves it, and "show closed" or "fallback" removes it. A new event that ends a
// wait needs Loading::Hides, or the overlay stays up.
void SampleCode::Awake() {
    CrossPromotionInternalCallbacks& sdk = *CrossPromotionCallbacks;
    Announce(sdk.OnInitializedEvent, "Initialized", Loading::Stays);
    Announce(sdk.OnInitializeFailedEvent, "Initialize failed", Loading::Stays);

    Announce(sdk.OnInterstitialLoadedEvent, "Interstitial loaded", Loading::Hides);
    Announce(sdk.OnInterstitialLoadFailedEvent, "Interstitial load failed", Loading::Hides);
    Announce(sdk.OnInterstitialDisplayFinishedEvent, "Interstitial show finished", Loading::Stays);
    Announce(sdk.OnInterstitialDisplayClosedEvent, "Interstitial show closed", Loading::Hides);
    Announce(sdk.OnInterstitialFallbackEvent, "Interstitial fallback", Loading::Hides);

    Announce(sdk.OnBannerLoadedEvent, "Banner load", Loading::Hides);
    Announce(sdk.OnBannerLoadFailedEvent, "Banner load failed", Loading::Hides);
    Announce(sdk.OnBannerDisplayFinishedEvent, "Banner show finished", Loading::Stays);
    Announce(sdk.OnBannerDisplayClosedEvent, "Banner show closed", Loading::Stays);
    Announce(sdk.OnBannerFallbackEvent, "Banner fallback", Loading::Stays);

    Announce(sdk.OnRewardLoadedEvent, "Reward load", Loading::Hides);
    Announce(sdk.OnRewardLoadFailedEvent, "Reward load failed", Loading::Hides);
    Announce(sdk.OnRewardDisplayFinishedEvent, "Reward show finished", Loading::Stays);
    Announce(sdk.OnRewardDisplayClosedEvent, "Reward show closed", Loading::Hides);
    Announce(sdk.OnRewardFallbackEvent, "Reward fallback", Loading::Hides);
}

void SampleCode::SetLogText(std::string_view message) {
    _log->text = message;
    LogInfo(message);
}

}  // namespace glacet::Ombrix::CrossPromotion::inline Sample
