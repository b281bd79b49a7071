/// The attribution SDK, which tells the maker what campaign an installation came from.
#pragma once

#include <string>

namespace glacet {

struct AttributionConfig {
    enum class Environment { Sandbox, Production };
    enum class LogLevel { Verbose, Info, Error };

    std::string appToken;
    Environment environment = Environment::Sandbox;
    bool allowSuppressLogLevel = false;
    LogLevel logLevel = LogLevel::Error;
};

class IAttributionSdk {
public:
    virtual ~IAttributionSdk() = default;

    virtual void Start(const AttributionConfig& config) = 0;
};

}  // namespace glacet
