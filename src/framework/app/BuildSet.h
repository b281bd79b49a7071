/// Constants of this build.
#pragma once

#include <string_view>

namespace glacet::BuildSet {

/// The build number of the version label.
inline constexpr std::string_view BundleVersionCode = "2141";

}  // namespace glacet::BuildSet
