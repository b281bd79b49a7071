/// Reads the run's settings: the defaults, a file over them, and single values over that. Nested JSON objects
/// become dotted keys.
#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <string_view>

#include "platform/core/Settings.h"

namespace glacet {

/// Settings under this prefix have no defaults here: the stand-in backend knows and checks them.
inline constexpr std::string_view kBackendSettingPrefix = "standin.backend.";

/// `configFile` may be empty, and each assignment is "KEY=VALUE". Throws `StartError` for a key that has no
/// default, and for a value that is not of its default's kind.
Settings LoadSettings(const std::filesystem::path& defaultsFile, const std::filesystem::path& configFile,
                      std::span<const std::string> assignments);

}  // namespace glacet
