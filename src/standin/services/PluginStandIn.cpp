#include "standin/services/PluginStandIn.h"

#include "platform/anim/Routine.h"
#include "platform/device/Device.h"
#include "standin/services/Failing.h"

namespace glacet::standin {

void PluginStandIn::GetAdvertisingIdentifier(std::shared_ptr<IAdvertisingIdentifierCallback> callback) {
    After(this, NextFrame(), [this, callback = std::move(callback)] {
        if (Fails("plugin", "ad_id") || Fails("plugin", "all_ad_ids")) return callback->OnError(kToldToFail);
        callback->OnSuccess(getId(), isLimitAdTrackingEnabled());
    });
}

std::string PluginStandIn::getId() const {
    if (Fails("plugin", "all_ad_ids")) throw NativeCallError(kToldToFail);
    return "ad-" + Device::UniqueIdentifier();
}

std::string PluginStandIn::getLanguageCode() const {
    const std::string locale = getLanguageAndCountryCode();
    return locale.substr(0, locale.find('-'));
}

std::string PluginStandIn::getCountryCode() const {
    const std::string locale = getLanguageAndCountryCode();
    const std::size_t hyphen = locale.rfind('-');
    return hyphen == std::string::npos ? "" : locale.substr(hyphen + 1);
}

std::string PluginStandIn::getLanguageAndCountryCode() const {
    return Fails("plugin", "language") ? "" : Device::Locale();
}

}  // namespace glacet::standin
