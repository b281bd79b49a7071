#include "crosspromo/network/BaseRequestData.h"

#include <cmath>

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

struct DeviceFacts {
    FormFields parameters{
        {"device_model", Device::Model()},
        {"os_version", Device::OperatingSystem()},
        {"app_version", Device::AppVersion()},
        {"sdk_version", CrossPromotionConfig::SdkVersion},
        {"screen_width", std::to_string(Screen::Width())},
        {"screen_height", std::to_string(Screen::Height())},
        {"timezone_offset_minutes", std::to_string(UtcOffsetMinutes())},
    };
};

RuntimeLocal<DeviceFacts> device;

}  // namespace

BaseRequestData::BaseRequestData(std::string key, std::string userId) : _parameters(device->parameters) {
    _parameters.emplace_back("key", std::move(key));
    _parameters.emplace_back("user_id", std::move(userId));
}

}  // namespace glacet::Ombrix::CrossPromotion::inline Network::inline Protocols
