/// The stand-in social network's people: the device's owner and their friends.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "standin/backend/store/World.h"

namespace glacet::standin::backend {

/// Somebody on the stand-in social network. People are invented from their number and never stored.
struct Person {
    std::string id;
    std::string firstName;
    std::string name;
    std::string portrait;  ///< A media file.
    int level = 1;         ///< How far they have got in the game.
};

/// The owner of the device.
Person Owner();
/// The first `friendCount` friends of the owner.
std::vector<Person> Friends(const World& world);
std::optional<Person> FindFriend(const World& world, std::string_view id);
std::string PortraitUrl(const World& world, const Person& person);

}  // namespace glacet::standin::backend
