/*
 * Fills the debug tool's panels from the SDK parts that DebugToolView gives out, and turns button
 * presses into calls on that view or its controller. Configure has to run first, as it finds the
 * widgets that the other methods write to. In the interstitial panel a press only starts an
 * action; the outcome comes back as an event, which is printed and may switch the buttons.
 */
#include "crosspromo/debug/DebugToolPanels.h"

#include "crosspromo/debug/DebugToolView.h"
#include "crosspromo/utils/CrossPromotionLog.h"
#include "platform/device/Device.h"
#include "platform/scene/Properties.h"
#include "platform/storage/Json.h"

namespace glacet::Ombrix::CrossPromotion::inline Debug {
namespace {

constexpr int kIndent = 2;

std::string Described(const AdInfo& adInfo) {
    return DumpJson({{"Id", adInfo.Id},
                     {"DestinationName", adInfo.DestinationName},
                     {"LandingType", adInfo.LandingType},
                     {"LadingDestination", adInfo.LadingDestination},
                     {"ImpressionPostbackUrl", adInfo.ImpressionPostbackUrl},
                     {"PlacementType", adInfo.PlacementType},
                     {"SkippableTime", adInfo.SkippableTime},
                     {"StartAsMute", adInfo.StartAsMute},
                     {"ResourceType", adInfo.ResourceType},
                     {"ResourceUrl", adInfo.ResourceUrl}},
                    kIndent);
}

std::string Described(const AdError& error) {
    // A server's error page can be of any length, and the panel cannot.
    constexpr std::size_t kLongestMessage = 600;
    // Keys are taken out before the cut, since a key lying across position 600 would be left in
    // part and no longer match as a whole. A message of 5000 characters keeps its first 600, and
    // one of 40 stays whole.
    const std::string message = WithoutKeys(error.Message).substr(0, kLongestMessage);
    return DumpJson({{"ErrorType", error.ErrorType}, {"Message", message}}, kIndent);
}

}  // namespace

void DebugToolInfoView::Configure(const Properties& properties) {
    _sdkVersion = properties.Ref<Text>("SdkVersion_Text");
    _osText = properties.Ref<Text>("Os_Text");
    _keyText = properties.Ref<Text>("Key_Text");
}

void DebugToolInfoView::UpdateUI(std::string_view adKey) {
    _sdkVersion->text = CrossPromotionConfig::SdkVersion;
    _osText->text = Device::OperatingSystem();
    _keyText->text = MaskKey(adKey);
}

void DebugToolEnvironmentView::Configure(const Properties& properties) {
    _view = properties.Ref<DebugToolView>("view");
    _urlText = properties.Ref<Text>("Url_Text");
    _testButton = properties.Ref<Button>("TestUrl_Button");
    _liveButton = properties.Ref<Button>("LiveUrl_Button");
    _testButton->OnClick.Add(this, &DebugToolEnvironmentView::OnTestUrlButtonClicked);
    _liveButton->OnClick.Add(this, &DebugToolEnvironmentView::OnLiveUrlButtonClicked);
}

void DebugToolEnvironmentView::UpdateUI() {
    _urlText->text = _view->DataController().GetUrl();
    // One button is active at a time, the one for the server not in use: in debug mode that is the
    // live one.
    _testButton->Object().SetActive(!_view->DebugMode());
    _liveButton->Object().SetActive(_view->DebugMode());
}

void DebugToolEnvironmentView::OnTestUrlButtonClicked() {
    _view->ResetCrossPromotion(true);
}

void DebugToolEnvironmentView::OnLiveUrlButtonClicked() {
    _view->ResetCrossPromotion(false);
}

void DebugToolInterstitialView::Configure(const Properties& properties) {
    _debugToolView = properties.Ref<DebugToolView>("view");
    _stateText = properties.Ref<Text>("State_Text");
    _loadButton = properties.Ref<Button>("Load_Button");
    _showButton = properties.Ref<Button>("Show_Button");
    _logsText = properties.Ref<Text>("Logs_Text");
    _placementValueText = properties.Ref<Text>("Placement_Text");

    _loadButton->OnClick.Add(this, &DebugToolInterstitialView::OnLoadButtonClicked);
    _showButton->OnClick.Add(this, &DebugToolInterstitialView::OnShowButtonClicked);
    properties.Ref<Button>("Close_Button")->OnClick.Add(this, &DebugToolInterstitialView::Hide);
    // Comes after the lookups, for it reads _debugToolView, and its handlers write to the texts
    // and buttons.
    ListenToInterstitials();
}

// Runs once for each Configure, and Hide does not unsubscribe. The handlers capture this, which is
// also given as their owner.
void DebugToolInterstitialView::ListenToInterstitials() {
    DebugToolCallbacks& events = _debugToolView->ToolCallbacks();
    events.OnInterstitialLoadedEvent.Add(this, [this](const AdInfo& adInfo) {
        Report("Interstitial loaded", Described(adInfo));
        SetButtonState(true);
    });
    events.OnInterstitialLoadFailedEvent.Add(this, [this](const AdError& error) {
        Report("Interstitial load failed", Described(error));
        SetButtonState(false);
    });
    events.OnInterstitialDisplayFinishedEvent.Add(
        this, [this](const AdInfo& adInfo) { Report("Interstitial show finished", Described(adInfo)); });
    events.OnInterstitialDisplayClosedEvent.Add(this, [this](const AdInfo& adInfo) {
        Report("Interstitial show closed", Described(adInfo));
        // Load can be pressed until the next Loaded event, which may come without a press, as the
        // controller loads again after a close.
        SetButtonState(false);
    });
    // The event has no argument, so only its name is logged, and the buttons keep their state.
    events.OnInterstitialFallbackEvent.Add(this, [this] { Report("Interstitial fallback"); });
}

void DebugToolInterstitialView::Show() {
    Object().SetActive(true);
    const ICrossPromotionController& controller = _debugToolView->Controller();
    // Set from the controller as it is now, not from the last event heard.
    SetButtonState(controller.IsInitialized() && controller.IsLoaded(AdType::Interstitial));
    SetPlacementInfo();
}

void DebugToolInterstitialView::Hide() {
    Object().SetActive(false);
}

void DebugToolInterstitialView::OnLoadButtonClicked() {
    // The controller raises events from inside its calls, so the outcome may be on the panel
    // before Load returns; text set after this line could overwrite it.
    _debugToolView->Controller().Load(AdType::Interstitial);
}

void DebugToolInterstitialView::OnShowButtonClicked() {
    _debugToolView->Controller().Show(AdType::Interstitial);
}

void DebugToolInterstitialView::Report(std::string_view event, std::string_view record) {
    SetStateText(event);
    // Without a record the log is the name alone, as for a fallback; with one, the JSON starts on
    // the line below the name.
    SetLogsText(record.empty() ? fmt::format("{}\n", event) : fmt::format("{}:\n{}\n", event, record));
}

void DebugToolInterstitialView::SetButtonState(bool isAdLoaded) {
    // Exactly one of the two can be pressed: Load without an ad, Show with one.
    _loadButton->SetInteractable(!isAdLoaded);
    _showButton->SetInteractable(isAdLoaded);
}

void DebugToolInterstitialView::SetPlacementInfo() {
    // Until a session has been answered there is no ratio, and the text stays as it was. A ratio
    // of 30 reads "Placement(%): 30".
    if (const auto& ratio = _debugToolView->AdPlacementRatioContainer().AdPlacementRatio()) {
        _placementValueText->text = fmt::format("Placement(%): {}", ratio->InterstitialRatio);
    }
}

void DebugToolInterstitialView::SetStateText(std::string_view text) {
    _stateText->text = fmt::format("State: {}", text);
}

void DebugToolInterstitialView::SetLogsText(std::string_view text) {
    // Every text for the log passes through here, so keys are taken out of promotions as well as
    // errors.
    _logsText->text = WithoutKeys(text) + '\n';
}

}  // namespace glacet::Ombrix::CrossPromotion::inline Debug
