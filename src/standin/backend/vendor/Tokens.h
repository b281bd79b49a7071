/// The side of the sign-in services that issues tokens and vouches for them. A token is not stored: it
/// carries a check value, which catches a wrong, damaged or revoked one.
#pragma once

#include <optional>
#include <string>

#include "standin/backend/Backend.h"
#include "standin/backend/store/World.h"

namespace glacet::standin::backend {

struct Grant {
    std::string id;
    bool friends = false;
};

Identity IssueIdentity(World& world, Provider provider, bool grantFriends);
/// What `token` grants, if that provider issued it and it still holds.
std::optional<Grant> CheckToken(World& world, Provider provider, std::string_view token);
void RevokeAllTokens(World& world);

}  // namespace glacet::standin::backend
