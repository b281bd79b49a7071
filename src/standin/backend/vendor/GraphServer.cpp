#include <algorithm>

#include "standin/backend/Servers.h"
#include "standin/backend/vendor/People.h"
#include "standin/backend/vendor/Tokens.h"

namespace glacet::standin::backend {
namespace {

constexpr int kUnknownObject = 100;
constexpr int kInvalidToken = 190;
constexpr std::int64_t kDefaultPageSize = 25;

Reply GraphError(int code, std::string_view message) {
    return Reply::Of({{"error", {{"message", message}, {"type", "OAuthException"}, {"code", code}}}},
                     status::kBadRequest);
}

Json Picture(const World& world, const Person& person) {
    return {{"data", {{"is_silhouette", false}, {"url", PortraitUrl(world, person)}}}};
}

/// A person's id with the fields that were asked for, or with the name when none were.
Json Profile(const World& world, const Person& person, std::string_view fields) {
    Json profile = {{"id", person.id}};
    for (const std::string_view field : Split(fields.empty() ? "name" : fields, ",")) {
        if (field == "name") profile["name"] = person.name;
        if (field == "first_name") profile["first_name"] = person.firstName;
        if (field == "picture") profile["picture"] = Picture(world, person);
    }
    return profile;
}

Json Permissions(const Grant& grant) {
    return {{"data",
             {{{"permission", "public_profile"}, {"status", "granted"}},
              {{"permission", "user_friends"}, {"status", grant.friends ? "granted" : "declined"}}}}};
}

Json FriendPage(const World& world, const Request& request, const Grant& grant) {
    const std::vector<Person> friends = grant.friends ? Friends(world) : std::vector<Person>();
    const std::int64_t offset = std::max<std::int64_t>(ParseInteger(request.Field("offset")).value_or(0), 0);
    const std::int64_t limit = ParseInteger(request.Field("limit")).value_or(kDefaultPageSize);
    Json page = Json::array();
    for (std::int64_t index = offset; index < std::ssize(friends) && index - offset < limit; ++index) {
        page.push_back(Profile(world, friends[index], request.Field("fields")));
    }
    return {{"data", std::move(page)}, {"summary", {{"total_count", friends.size()}}}};
}

}  // namespace

Reply ServeGraph(World& world, const Request& request, std::string_view rest) {
    std::vector<std::string_view> path = Split(rest, "/");
    const bool versioned = !path.empty() && path.front().starts_with('v');
    if (versioned) path.erase(path.begin());
    if (path.empty() || path.size() > 2) return GraphError(kUnknownObject, "Unknown path.");

    const bool isOwner = path[0] == "me" || path[0] == Owner().id;
    const std::optional<Person> person = isOwner ? Owner() : FindFriend(world, path[0]);
    if (!person) return GraphError(kUnknownObject, "No such person.");

    const std::string_view edge = path.size() == 2 ? path[1] : "";
    if (edge == "picture") {
        if (request.Field("redirect") == "false") return Reply::Of(Picture(world, *person));
        return ServeMedia(world, request, person->portrait);
    }

    const auto grant = CheckToken(world, Provider::Facebook, request.Field("access_token"));
    if (!grant) return GraphError(kInvalidToken, "Invalid access token.");
    if (edge.empty()) return Reply::Of(Profile(world, *person, request.Field("fields")));
    if (isOwner && edge == "permissions") return Reply::Of(Permissions(*grant));
    if (isOwner && edge == "friends") return Reply::Of(FriendPage(world, request, *grant));
    return GraphError(kUnknownObject, "Unknown path.");
}

}  // namespace glacet::standin::backend
