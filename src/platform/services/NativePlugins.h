/// What the app asks of its own native plugin and of the system's advertising-id client.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>

namespace glacet {

/// A native call went wrong.
class NativeCallError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// "com.ombrix.plugin.IAdvertisingIdentifierCallback"
class IAdvertisingIdentifierCallback {
public:
    virtual ~IAdvertisingIdentifierCallback() = default;

    virtual void OnSuccess(const std::string& adId, bool isLimitAdTrackingEnabled) = 0;
    virtual void OnError(const std::string& errorMessage) = 0;
};

/// "com.ombrix.plugin.AdvertisingIdentifier"
class IAdvertisingIdentifierPlugin {
public:
    virtual ~IAdvertisingIdentifierPlugin() = default;

    virtual void GetAdvertisingIdentifier(std::shared_ptr<IAdvertisingIdentifierCallback> callback) = 0;
};

/// The system's own source of the identifier. Each call may throw `NativeCallError`.
class IAdvertisingIdClient {
public:
    virtual ~IAdvertisingIdClient() = default;

    [[nodiscard]] virtual std::string getId() const = 0;
    [[nodiscard]] virtual bool isLimitAdTrackingEnabled() const = 0;
};

/// "com.ombrix.plugin.SystemLanguage"
class ISystemLanguagePlugin {
public:
    virtual ~ISystemLanguagePlugin() = default;

    [[nodiscard]] virtual std::string getLanguageCode() const = 0;
    [[nodiscard]] virtual std::string getCountryCode() const = 0;
    [[nodiscard]] virtual std::string getLanguageAndCountryCode() const = 0;
};

}  // namespace glacet
