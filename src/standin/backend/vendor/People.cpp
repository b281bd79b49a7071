#include "standin/backend/vendor/People.h"

#include "standin/backend/http/Hash.h"

namespace glacet::standin::backend {
namespace {

constexpr std::int64_t kOwnerId = 10'150'000'000'000;
constexpr int kHighestLevel = 60;

struct Character {
    std::string_view firstName;
    std::string_view name;
    std::string_view portrait;
    int level;
};

constexpr Character kCharacters[] = {
    {"Anna", "Anna Lindqvist", "fox", 23}, {"Alexander", "Alexander Moss", "walrus", 41},
    {"서윤", "김서윤", "hare", 17},        {"Mateo", "Mateo Rivas", "seal", 8},
    {"Priya", "Priya Nair", "owl", 34},    {"Noah", "Noah Adeyemi", "bear", 12},
    {"Zoe", "Zoe Marchand", "otter", 3},
};

std::string PortraitFile(std::string_view animal) {
    return fmt::format("portrait_{}.png", animal);
}

/// Friends are numbered from 0. Beyond the cast, its names come round again with a number.
Person Friend(std::int64_t number) {
    const Character& character = kCharacters[number % std::ssize(kCharacters)];
    const std::int64_t round = number / std::ssize(kCharacters);
    const std::string suffix = round == 0 ? "" : fmt::format(" {}", round + 1);
    return {.id = std::to_string(kOwnerId + 1 + number),
            .firstName = std::string(character.firstName) + suffix,
            .name = std::string(character.name) + suffix,
            .portrait = PortraitFile(character.portrait),
            .level = round == 0 ? character.level : 1 + Draw(kHighestLevel, "level", number)};
}

}  // namespace

Person Owner() {
    return {std::to_string(kOwnerId), "Robin", "Robin Winter", PortraitFile("penguin")};
}

std::vector<Person> Friends(const World& world) {
    std::vector<Person> friends;
    friends.reserve(std::max(world.options.friendCount, 0));
    for (int number = 0; number < world.options.friendCount; ++number) friends.push_back(Friend(number));
    return friends;
}

std::optional<Person> FindFriend(const World& world, std::string_view id) {
    const std::int64_t value = ParseInteger(id).value_or(0);
    if (value <= kOwnerId || value > kOwnerId + world.options.friendCount) return std::nullopt;
    return Friend(value - kOwnerId - 1);
}

std::string PortraitUrl(const World& world, const Person& person) {
    return fmt::format("{}/media/{}", world.origin, person.portrait);
}

}  // namespace glacet::standin::backend
