/// One kind of board piece as the game server sends it. `GemModel` reads its numbers.
#pragma once

#include <string>

namespace glacet {

class JsonMap;

struct BlockData {
    void MapJson(JsonMap& map);

    std::string bid;
    std::string item_name;
    std::string gem_type;
    std::string health;
    std::string damage;
    std::string fix;
    std::string switchable;
    std::string can_pop;
    std::string unlock_gid;
    std::string unlock_star_point;
    std::string price;
    std::string param1;
    std::string param2;
    std::string param3;
    std::string param1_desc;
    std::string param2_desc;
    std::string param3_desc;
    std::string check;
};

}  // namespace glacet
