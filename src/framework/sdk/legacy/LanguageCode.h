/// The system's language and country, for SDK services that ask for them.
#pragma once

#include <string>

#include "platform/core/Strings.h"
#include "platform/device/Device.h"
#include "platform/inject/Container.h"
#include "platform/services/NativePlugins.h"

namespace glacet {

// Offers the system's language, country and the two together as text, from either of two sources.
// One passes each question to the native plugin, the other cuts up the device's locale at every
// call, so a changed locale shows at the next read.
class ILanguageCode {
public:
    virtual ~ILanguageCode() = default;

    /// Such as "en", "US" and "en-US".
    [[nodiscard]] virtual std::string GetLanguageCode() const = 0;
    [[nodiscard]] virtual std::string GetCountryCode() const = 0;
    [[nodiscard]] virtual std::string GetLanguageAndCountryCode() const = 0;
};

class AndroidLanguageCode final : public ILanguageCode {
public:
    [[nodiscard]] std::string GetLanguageCode() const override { return _plugin.getLanguageCode(); }
    [[nodiscard]] std::string GetCountryCode() const override { return _plugin.getCountryCode(); }
    [[nodiscard]] std::string GetLanguageAndCountryCode() const override {
        return _plugin.getLanguageAndCountryCode();
    }

private:
    // Bound when the object is made, so the plugin has to be available by then and has to outlive
    // the object.
    const ISystemLanguagePlugin& _plugin = Inject<ISystemLanguagePlugin>();
};

class DefaultLanguageCode final : public ILanguageCode {
public:
    [[nodiscard]] std::string GetLanguageCode() const override {
        return Split(Device::Locale(), '-').front();
    }
    [[nodiscard]] std::string GetCountryCode() const override {
        const auto parts = Split(Device::Locale(), '-');
        // The last part is the country: "en-US" gives "US". A locale with a single part, such as
        // "en", gives the empty text.
        return parts.size() > 1 ? parts.back() : "";
    }
    [[nodiscard]] std::string GetLanguageAndCountryCode() const override { return Device::Locale(); }
};

}  // namespace glacet
