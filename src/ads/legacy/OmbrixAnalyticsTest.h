/// Two components for trying the analytics sender without the game, through the SDK's own registry.
#pragma once

#include "framework/sdk/ManagerSystemComponent.h"

namespace glacet::Ombrix::Analytics {

class IOmbrixAnalyticsManager;

/// Sends a short made-up level. `start_Button`, if the template has one, starts it.
class OmbrixAnalyticsTest final : public Component {
public:
    void Configure(const Properties& properties) override;
    void StartTest();

private:
    static Routine SendEvents(IOmbrixAnalyticsManager* sender);
};

/// Declares a sender for the user "TestUser". It loads no configuration.
class AnalyticsTestPersistentManagerComponent final : public Manager::ManagerSystemComponent {
    void Awake() override;
    void DeclareManagers() override;
};

}  // namespace glacet::Ombrix::Analytics
