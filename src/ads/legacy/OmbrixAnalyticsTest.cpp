/*
 * Feeds a fixed series of events to the analytics sender. One component registers the sender with
 * the SDK's registry, and the other fetches it from there when the test starts, so the
 * registration has to come first.
 */
#include "ads/legacy/OmbrixAnalyticsTest.h"

#include "ads/analytics/AppEventConst.h"
#include "ads/analytics/OmbrixAnalyticsManager.h"
#include "framework/sdk/CoroutineManager.h"
#include "framework/sdk/ResourcesAssetManager.h"
#include "framework/sdk/identity/UserInformation.h"
#include "platform/scene/Properties.h"
#include "platform/ui/Button.h"

namespace glacet::Ombrix::Analytics {

void OmbrixAnalyticsTest::Configure(const Properties& properties) {
    if (auto* button = properties.OptionalRef<Button>("start_Button")) {
        button->OnClick.Add(this, &OmbrixAnalyticsTest::StartTest);
    }
}

void OmbrixAnalyticsTest::StartTest() {
    auto* sender = Manager::Get<IOmbrixAnalyticsManager>();
    // Without a registered sender the button does nothing.
    if (!sender) return;
    sender->Initialize();
    StartCoroutine(SendEvents(sender));
}

// Holds a bare pointer across its waits, so the sender has to outlive the whole run of about four
// seconds.
Routine OmbrixAnalyticsTest::SendEvents(IOmbrixAnalyticsManager* sender) {
    using Params = std::vector<EventParam>;
    co_await Seconds(1);
    sender->LogEvent(AppEventConst::LevelStart, Params{{"Param1", "LvStart"}});
    co_await Seconds(1.5);
    // The start goes out after 1 second, and these two after 2.5. Between them the parameters
    // cover text, a whole number and a fraction.
    sender->LogEvent(AppEventConst::LevelClear, Params{{"ClearType", "Best"}, {"Score", 10000}});
    sender->LogEvent(AppEventConst::Purchase, Params{{"Item1", 3.99}});
    co_await Seconds(1.5);
}

void AnalyticsTestPersistentManagerComponent::Awake() {
    Object().KeepAcrossScenes();
    ManagerSystemComponent::Awake();
}

void AnalyticsTestPersistentManagerComponent::DeclareManagers() {
    // One runner serves both as the registered coroutine manager and as the one that the asset
    // manager works with.
    ICoroutineManager* runner = CoroutineManager::Instance();
    RegisterInstance<ICoroutineManager>(runner);
    RegisterInstance<IOmbrixAnalyticsManager>(std::make_shared<OmbrixAnalyticsManager>(
        std::make_unique<ResourcesAssetManager>(*runner), std::make_unique<OmbrixAnalyticsLocalBackUp>(),
        std::make_unique<UserId::UserInformation>("TestUser", Device::UniqueIdentifier())));
}

}  // namespace glacet::Ombrix::Analytics
