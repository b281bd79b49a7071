/// The catalogue of board pieces, by code. A model stays where it is for the whole run.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace glacet {

struct BlockData;

struct GemModel {
    /// Nothing if one of the record's numbers is not one.
    static std::optional<GemModel> From(const BlockData& data);

    std::string item_name;
    std::string gem_type;
    int health = 1;
    /// The layers of ice that the piece breaks when it goes.
    int damage = 1;
    bool switchable = true;
    bool canPop = true;
    /// The level from which matches make this special gem.
    int unlock_gid = 0;
    int param1 = 0;
    int param2 = 0;
    int param3 = 0;
};

class GemDataManager {
public:
    static GemDataManager& getInstance();
    /// A later record replaces an earlier one of its code. One that cannot be read is logged and left out.
    static void SetBlockData(const std::vector<BlockData>& records);

    /// Null, and a line in the log, for an unknown code. A level loads only if every code that its layout or
    /// its play can bring about is known.
    [[nodiscard]] const GemModel* getModel(std::string_view code) const;
    [[nodiscard]] bool Has(std::string_view code) const { return _map.contains(code); }

private:
    std::map<std::string, GemModel, std::less<>> _map;
};

}  // namespace glacet
