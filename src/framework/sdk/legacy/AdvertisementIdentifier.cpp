/*
 * Gets the advertising identifier from the app's plugin or, when the plugin reports an error, from
 * the system's client. Either way ends in the caller's callback, whose flag is true when tracking
 * is limited. The variant that uses the device's own identifier skips both sources and answers
 * within the call.
 */
#include "framework/sdk/legacy/AdvertisementIdentifier.h"

#include "framework/sdk/Log.h"
#include "platform/device/Device.h"
#include "platform/inject/Container.h"
#include "platform/services/NativePlugins.h"

namespace glacet {
namespace {

class AdvertisementIdentifierCallback final : public IAdvertisingIdentifierCallback {
public:
    explicit AdvertisementIdentifierCallback(IAdvertisementIdentifier::Callback onSuccess)
        : _onSuccess(std::move(onSuccess)) {}

    void OnSuccess(const std::string& adId, bool isLimitAdTrackingEnabled) override {
        _onSuccess(adId, isLimitAdTrackingEnabled);
    }

    void OnError(const std::string& errorMessage) override {
        Log::Error(errorMessage);
        // RequestAdvertisingId runs its callback before it returns, so the captured `this` is
        // needed no longer than this call.
        AdvertisingId::RequestAdvertisingId(
            [this](const std::string& id, bool isTrackingEnabled, const std::string& error) {
                if (!error.empty()) Log::Error(error);
                // The client path reports tracking as enabled while the caller expects limited,
                // hence the negation. After a failure enabled is false, so the caller is told
                // true.
                _onSuccess(id, !isTrackingEnabled);
            });
    }

private:
    IAdvertisementIdentifier::Callback _onSuccess;
};

}  // namespace

void AndroidAdvertisementIdentifier::GetAdId(Callback callback) {
    Inject<IAdvertisingIdentifierPlugin>().GetAdvertisingIdentifier(
        std::make_shared<AdvertisementIdentifierCallback>(std::move(callback)));
}

void DefaultAdvertisementIdentifier::GetAdId(Callback callback) {
    callback(Device::UniqueIdentifier(), true);
}

void AdId::GetAdId(IAdvertisementIdentifier::Callback callback) {
    AndroidAdvertisementIdentifier().GetAdId(std::move(callback));
}

void AdvertisingId::RequestAdvertisingId(
    const std::function<void(const std::string&, bool, const std::string&)>& callback) {
    std::string id;
    bool isTrackingEnabled = false;
    std::string error;
    // If getId succeeds and the second call throws, the id is kept and tracking stays disabled.
    try {
        const auto& client = Inject<IAdvertisingIdClient>();
        id = client.getId();
        isTrackingEnabled = !client.isLimitAdTrackingEnabled();
    } catch (const NativeCallError& failure) {
        Log::Error(failure);
        error = failure.what();
    }
    callback(id, isTrackingEnabled, error);
}

}  // namespace glacet
