/*
 * Shapes the server address and the app's version for use elsewhere. The version number is built
 * on first use and then kept.
 */
#include "server/net/AppInfo.h"

#include "framework/app/BuildSet.h"
#include "platform/core/Log.h"
#include "platform/core/Strings.h"
#include "platform/device/Device.h"
#include "platform/net/Url.h"

namespace glacet {

std::string AppInfo::LiveServerUrl() {
    const std::string url = JoinUrl(Settings::Current().String("game_server"));
    // An empty setting stays empty instead of turning into a lone "/".
    return url.empty() || url.ends_with('/') ? url : url + '/';
}

const std::string& AppInfo::InAppVersion() {
    // A failed attempt leaves the field empty, so the next call tries again. "10.0.3" becomes
    // "10030".
    if (!_inAppVersion.empty()) return _inAppVersion;
    const std::string digits = ReplaceAll(InAppVersionTxt(), ".", "");
    if (digits.empty()) {
        LogError("Can't make app version! {}", InAppVersionTxt());
    } else {
        _inAppVersion = digits + '0';
        LogInfo("InAppVersion: {}", _inAppVersion);
    }
    return _inAppVersion;
}

std::string AppInfo::InAppVersionTxt() {
    return Device::AppVersion();
}

std::string AppInfo::GetVersionTxt() {
    return fmt::format("Live {} ({})", InAppVersionTxt(), BuildSet::BundleVersionCode);
}

}  // namespace glacet
