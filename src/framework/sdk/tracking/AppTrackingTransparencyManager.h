/// Shows the system's tracking prompt, if the common-configuration server allows it for this game and
/// version.
#pragma once

#include <optional>
#include <string_view>

#include "framework/sdk/tracking/IAppTrackingTransparencyManager.h"
#include "platform/services/TrackingPrompt.h"

namespace glacet {

class AppTrackingTransparencyManager final : public Owner, public IAppTrackingTransparencyManager {
public:
    static constexpr std::string_view ATTRequestCountKey = "ATTRequestCount";
    /// Every third occasion is one to ask on.
    static constexpr int ATTRequestCount = 3;

    void RefreshStatus() override;
    void Initialize(Action<> callback) override;
    [[nodiscard]] bool IsDetermined() const override {
        return _currentStatus != TrackingStatus::NOT_DETERMINED;
    }
    [[nodiscard]] bool IsEnabled() const override { return _isEnabled; }
    [[nodiscard]] bool IsDenied() const override;
    bool CountUpToRequest() override;
    void Request(Action<> callback) override;
    /// Hands over the answer, on the frame after it came.
    void Tick() override;

private:
    void OnAnswered(TrackingStatus status);

    bool _isEnabled = false;
    bool _serverUpdated = false;
    bool _receivedResult = false;
    TrackingStatus _currentStatus = TrackingStatus::NOT_DETERMINED;
    /// Set while a request is in progress.
    std::optional<Action<>> _requestCallback;
};

}  // namespace glacet
