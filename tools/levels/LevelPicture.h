/// Turns a level's text picture into the record that the game server sends. assets/levels/README.md describes
/// the text.
#pragma once

#include <stdexcept>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace glacet::levels {

/// Says what is wrong with the text, and on which line.
class PictureError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

nlohmann::ordered_json ReadLevelPicture(std::string_view text);

}  // namespace glacet::levels
