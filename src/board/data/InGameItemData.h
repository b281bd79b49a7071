/// One paid item, used during a level, as the game server sends it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace glacet {

class JsonMap;

namespace Engine {

struct InGameItemData {
    void MapJson(JsonMap& map);

    int Iid = 0;
    std::int64_t ItemIndex = 0;
    int UnlockLevel = 0;
    int AtObstacle = 0;
    std::string ItemName;
    /// One of the paid items' codes of `SHOP`.
    std::string Type;
    std::string IconId;
    std::string Description;
    std::int64_t ValidDay = 0;
    int Price = 0;
    int ParamCount = 0;
    /// The server may send any JSON value here; this is its JSON text.
    std::optional<std::string> Imgsrc;
    std::int64_t Onsale = 0;
    std::int64_t IsBuyable = 0;
};

}  // namespace Engine
}  // namespace glacet
