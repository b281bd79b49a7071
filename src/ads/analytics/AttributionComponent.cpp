/*
 * Starts the attribution SDK when the component awakes, with the production environment and log
 * level Info fixed in code. The SDK has to be bound in the container by then.
 */
#include "ads/analytics/AttributionComponent.h"

#include "platform/core/Settings.h"
#include "platform/inject/Container.h"
#include "platform/services/AttributionSdk.h"

namespace glacet {

void AttributionComponent::Awake() {
    Inject<IAttributionSdk>().Start({.appToken = Settings::Current().String("attribution.app_token"),
                                     .environment = AttributionConfig::Environment::Production,
                                     .allowSuppressLogLevel = false,
                                     .logLevel = AttributionConfig::LogLevel::Info});
}

}  // namespace glacet
