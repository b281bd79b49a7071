/// The parts of the debug tool. They live and die with its `DebugToolView`.
#pragma once

#include <string>
#include <string_view>

#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace glacet::Ombrix::CrossPromotion::inline Debug {

class DebugToolView;

/// The SDK's version, the system, and the end of the key in use.
class DebugToolInfoView final : public Component {
public:
    void Configure(const Properties& properties) override;
    void UpdateUI(std::string_view adKey);

private:
    Text* _sdkVersion = nullptr;
    Text* _osText = nullptr;
    Text* _keyText = nullptr;
};

/// The server in use, and a button for the other one.
class DebugToolEnvironmentView final : public Component {
public:
    void Configure(const Properties& properties) override;
    void UpdateUI();

private:
    void OnTestUrlButtonClicked();
    void OnLiveUrlButtonClicked();

    DebugToolView* _view = nullptr;
    Text* _urlText = nullptr;
    Button* _testButton = nullptr;
    Button* _liveButton = nullptr;
};

/// Loads and shows an interstitial, and prints the SDK's latest answer.
class DebugToolInterstitialView final : public Component {
public:
    void Configure(const Properties& properties) override;
    void Show();
    void Hide();

private:
    void ListenToInterstitials();
    void OnLoadButtonClicked();
    void OnShowButtonClicked();

    /// `record` is the event's argument as JSON, if it has one.
    void Report(std::string_view event, std::string_view record = {});
    void SetButtonState(bool isAdLoaded);
    void SetPlacementInfo();
    void SetStateText(std::string_view text);
    void SetLogsText(std::string_view text);

    DebugToolView* _debugToolView = nullptr;
    Text* _stateText = nullptr;
    Button* _loadButton = nullptr;
    Button* _showButton = nullptr;
    Text* _logsText = nullptr;
    Text* _placementValueText = nullptr;
};

}  // namespace glacet::Ombrix::CrossPromotion::inline Debug
