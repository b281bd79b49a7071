/*
 * Builds the list and log addresses from one configured server, and turns the enums into the words
 * sent in requests.
 */
#include "crosspromo/list/CpmSettings.h"

#include <array>

#include "platform/device/Device.h"
#include "platform/net/Url.h"

namespace glacet::OmbrixSDK::CPM {
namespace {

std::string OnListServer(std::string_view path) {
    return JoinUrl(Settings::Current().String("promotion_list_server"), path);
}

}  // namespace

// The names must keep the order of the enumerators: ios has the value 2 and picks the third. A
// value past the end makes at() throw.
const char* NameOf(BuildType type) {
    return std::array{"android", "aws", "ios"}.at(static_cast<std::size_t>(type));
}

const char* NameOf(DataType type) {
    return std::array{"xml", "json"}.at(static_cast<std::size_t>(type));
}

const char* NameOf(LogActionType type) {
    return std::array{"install", "hit", "impression"}.at(static_cast<std::size_t>(type));
}

std::string CpmSettings::GetBannerUrl() const {
    return OnListServer("/mobile_xpromo/list.php");
}

std::string CpmSettings::GetLogUrl() const {
    return OnListServer("/mobile_xpromo/log.php");
}

std::string CpmSettings::GetDeviceKey() const {
    return Device::UniqueIdentifier();
}

BuildType CpmSettings::GetBuildType() const {
    // Every platform but Android is reported as ios, and aws is never chosen here.
    return Device::Platform() == TargetPlatform::Android ? BuildType::android : BuildType::ios;
}

}  // namespace glacet::OmbrixSDK::CPM
