/// Stands in for the app's native plugin and for the system's advertising-id client. `standin.plugin.fail` is
/// ad_id to fail the plugin's identifier, all_ad_ids to fail the system's too, or language.
#pragma once

#include "platform/core/Lifetime.h"
#include "platform/services/NativePlugins.h"

namespace glacet::standin {

class PluginStandIn final : public IAdvertisingIdentifierPlugin,
                            public IAdvertisingIdClient,
                            public ISystemLanguagePlugin,
                            public Owner {
public:
    void GetAdvertisingIdentifier(std::shared_ptr<IAdvertisingIdentifierCallback> callback) override;

    [[nodiscard]] std::string getId() const override;
    [[nodiscard]] bool isLimitAdTrackingEnabled() const override { return false; }

    [[nodiscard]] std::string getLanguageCode() const override;
    [[nodiscard]] std::string getCountryCode() const override;
    [[nodiscard]] std::string getLanguageAndCountryCode() const override;
};

}  // namespace glacet::standin
