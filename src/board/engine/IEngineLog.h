/// Where the engine writes what it does. An engine without one formats nothing.
#pragma once

#include <string_view>

#include <fmt/core.h>

namespace glacet {

class IEngineLog {
public:
    virtual ~IEngineLog() = default;

    virtual void Show(std::string_view message) = 0;

    template <class... Args>
    void ShowFormat(fmt::format_string<Args...> format, Args&&... args) {
        Show(fmt::vformat(format, fmt::make_format_args(args...)));
    }
};

}  // namespace glacet
