#include "crosspromo/network/BaseRequestData.h"

#include <cmath>
#include <iterator>
#include <string>

#include "crosspromo/core/CrossPromotionConfig.h"
#include "platform/core/RuntimeLocal.h"
#include "platform/device/Device.h"
#include "platform/device/Screen.h"

namespace glacet::Ombrix::CrossPromotion::inline Network::inline Protocols {
namespace {

long UtcOffsetMinutes() {
    constexpr double kSecondsPerMinute = 60;
    return std::lrint(Device::UtcOffsetSeconds() / kSecondsPerMinute);
}

/// What every request tells of the device. Each is read when a request is made while it is still unknown, and
/// kept from then on, so that a later change of the screen or the time zone is not seen.
struct Fact {
    const char* name;
    std::string (*read)();
    /// A size of 0 is not known yet either.
    bool isSize = false;
};

const Fact kFacts[] = {
    {"device_model", [] { return Device::Model(); }},
    {"os_version", [] { return Device::OperatingSystem(); }},
    {"app_version", [] { return Device::AppVersion(); }},
    {"sdk_version", [] { return std::string(CrossPromotionConfig::SdkVersion); }},
    {"screen_width", [] { return std::to_string(Screen::Width()); }, true},
    {"screen_height", [] { return std::to_string(Screen::Height()); }, true},
    {"timezone_offset_minutes", [] { return std::to_string(UtcOffsetMinutes()); }},
};

struct DeviceFacts {
    FormFields parameters;
};

RuntimeLocal<DeviceFacts> device;

const FormFields& KnownFacts() {
    FormFields& known = device->parameters;
    if (known.empty()) {
        for (const Fact& fact : kFacts) known.emplace_back(fact.name, std::string());
    }
    for (std::size_t index = 0; index < std::size(kFacts); ++index) {
        std::string& value = known[index].second;
        if (value.empty() || (kFacts[index].isSize && value == "0")) value = kFacts[index].read();
    }
    return known;
}

}  // namespace

BaseRequestData::BaseRequestData(std::string key, std::string userId) : _parameters(KnownFacts()) {
    _parameters.emplace_back("key", std::move(key));
    _parameters.emplace_back("user_id", std::move(userId));
}

}  // namespace glacet::Ombrix::CrossPromotion::inline Network::inline Protocols
