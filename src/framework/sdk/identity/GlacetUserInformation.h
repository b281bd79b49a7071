/// The player's identity: that of the login in use, read anew each time.
#pragma once

#include <stdexcept>
#include <string>

#include "framework/sdk/identity/IUserInformation.h"
#include "server/account/LoginKind.h"

namespace glacet::QV {

class GlacetUserInformation final : public IUserInformation {
public:
    [[nodiscard]] std::string UserId() const override { return IdentifierOf(CurrentLoginKind()); }
    [[nodiscard]] std::string PUserId() const override { return IdentifierOf(LoginKind::GUEST); }

    /// Both throw `std::logic_error`.
    void SetUserId(std::string) override { Refuse(); }
    void SetPUserId(std::string) override { Refuse(); }

private:
    [[noreturn]] static void Refuse() { throw std::logic_error("Setting the player's ids is not supported"); }
};

}  // namespace glacet::QV
