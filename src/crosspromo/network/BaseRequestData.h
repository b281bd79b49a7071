/// The parameters that go with every request to the cross-promotion server. What they say of the device is
/// read once in a run.
#pragma once

#include <string>

#include "platform/net/Url.h"

namespace glacet::Ombrix::CrossPromotion::inline Network::inline Protocols {

class BaseRequestData {
public:
    BaseRequestData(std::string key, std::string userId);
    BaseRequestData(const BaseRequestData&) = default;
    BaseRequestData(BaseRequestData&&) noexcept = default;
    BaseRequestData& operator=(const BaseRequestData&) = default;
    BaseRequestData& operator=(BaseRequestData&&) noexcept = default;
    virtual ~BaseRequestData() = default;

    [[nodiscard]] virtual FormFields ToDictionary() const { return _parameters; }

private:
    FormFields _parameters;
};

}  // namespace glacet::Ombrix::CrossPromotion::inline Network::inline Protocols
