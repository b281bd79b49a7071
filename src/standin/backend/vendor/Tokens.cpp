#include "standin/backend/vendor/Tokens.h"

#include "standin/backend/http/Hash.h"
#include "standin/backend/vendor/People.h"

namespace glacet::standin::backend {
namespace {

constexpr std::string_view kAppleId = "001207.5f3c9a1e7b2d4c68a0e4d9b7c1f2a356.0412";

}  // namespace

Identity IssueIdentity(World& world, Provider provider, bool grantFriends) {
    if (provider == Provider::Device) return {};
    const Person owner = Owner();
    const std::string id = provider == Provider::Apple ? std::string(kAppleId) : owner.id;
    const std::string_view scope = grantFriends ? "friends" : "profile";
    const auto generation = world.database.Number("SELECT count(*) FROM token_revocation").value_or(0);
    return {id, fmt::format("standin.{}.{:016x}", scope, Hash("token", id, scope, generation)), owner.name};
}

std::optional<Grant> CheckToken(World& world, Provider provider, std::string_view token) {
    if (token.empty()) return std::nullopt;
    for (const bool friends : {true, false}) {
        const Identity identity = IssueIdentity(world, provider, friends);
        if (identity.token == token) return Grant{identity.id, friends};
    }
    return std::nullopt;
}

void RevokeAllTokens(World& world) {
    world.database.Run("INSERT INTO token_revocation VALUES (?)", {world.now});
}

}  // namespace glacet::standin::backend
