/// The manager that the app runs with: it asks nothing, and answers at once.
#pragma once

#include "framework/sdk/Log.h"
#include "framework/sdk/tracking/IAppTrackingTransparencyManager.h"

namespace glacet {

class MockUpAppTrackingTransparencyManager final : public IAppTrackingTransparencyManager {
public:
    void RefreshStatus() override {}
    void Initialize(Action<> callback) override { callback(); }
    [[nodiscard]] bool IsDetermined() const override { return false; }
    [[nodiscard]] bool IsEnabled() const override { return false; }
    [[nodiscard]] bool IsDenied() const override { return false; }
    bool CountUpToRequest() override { return true; }
    void Request(Action<> callback) override {
        Log::Info("Request App Tracking Transparency (ATT)");
        callback();
    }
    void Tick() override {}
};

}  // namespace glacet
