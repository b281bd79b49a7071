/// The device's advertising identifier, for SDK services that ask for it.
#pragma once

#include <string>

#include "platform/reactive/Event.h"

namespace glacet {

class IAdvertisementIdentifier {
public:
    /// The identifier, and whether the player has limited ad tracking.
    using Callback = Action<const std::string&, bool>;

    virtual ~IAdvertisementIdentifier() = default;
    virtual void GetAdId(Callback callback) = 0;
};

/// Asks the app's plugin and, when that fails, the system's client.
class AndroidAdvertisementIdentifier final : public IAdvertisementIdentifier {
public:
    void GetAdId(Callback callback) override;
};

/// Answers with the device's own identifier.
class DefaultAdvertisementIdentifier final : public IAdvertisementIdentifier {
public:
    void GetAdId(Callback callback) override;
};

namespace AdId {
void GetAdId(IAdvertisementIdentifier::Callback callback);
}

namespace AdvertisingId {
/// Asks the system's client. Answers the identifier, whether tracking is enabled, and what went wrong.
void RequestAdvertisingId(const std::function<void(const std::string&, bool, const std::string&)>& callback);
}  // namespace AdvertisingId

}  // namespace glacet
