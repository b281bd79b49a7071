/// One store item, such as a booster, as the game server sends it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace glacet {

class JsonMap;

namespace Engine {

struct ItemData {
    void MapJson(JsonMap& map);

    int Iid = 0;
    std::int64_t ItemIndex = 0;
    /// One of the item type ids of `SHOP`.
    std::string Itid;
    int UnlockStarPoint = 0;
    int UnlockLevel = 0;
    std::string ItemName;
    std::string SaleName;
    /// A booster's piece code.
    std::string GemType;
    std::string IconId;
    std::string Description;
    std::string ValidDay;
    int Price = 0;
    std::optional<std::int64_t> GemPrice;
    std::int64_t ParamCount = 0;
    std::int64_t SaleCount = 0;
    std::string Imgsrc;
    std::int64_t UsingOnWeb = 0;
    int Onsale = 0;
    std::int64_t IsBuyable = 0;
};

}  // namespace Engine
}  // namespace glacet
