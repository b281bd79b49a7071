/// How a stand-in is told to fail: the setting `standin.<service>.fail` names the step.
#pragma once

#include <string_view>

#include <fmt/core.h>

#include "platform/core/Settings.h"

namespace glacet::standin {

inline constexpr const char* kToldToFail = "The stand-in was told to fail.";

inline bool Fails(std::string_view service, std::string_view step) {
    return Settings::Current().String(fmt::format("standin.{}.fail", service)) == step;
}

}  // namespace glacet::standin
