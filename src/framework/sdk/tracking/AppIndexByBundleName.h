/// The number by which the common-configuration server knows each of the maker's apps. The setting
/// `tracking.app_bundles` lists their bundle identifiers, joined by ",", from number 1 on.
#pragma once

#include <algorithm>
#include <string>

#include "platform/core/Strings.h"
#include "platform/device/Device.h"

namespace glacet::AppIndexByBundleName {

/// That of the running app, or the empty text.
inline std::string GetAppIndex() {
    const auto bundles = Split(Settings::Current().String("tracking.app_bundles"), ',');
    const auto found = std::ranges::find(bundles, Device::AppIdentifier());
    return found == bundles.end() || found->empty() ? "" : std::to_string(found - bundles.begin() + 1);
}

}  // namespace glacet::AppIndexByBundleName
