/// The catalogue of paid items, by code. A model stays where it is for the whole run.
#pragma once

#include <deque>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace glacet {

namespace Engine {
struct InGameItemData;
}

struct HardCurrencyItemModel {
    explicit HardCurrencyItemModel(const Engine::InGameItemData& data);

    int iid;
    int unlock_level;
    bool at_obstacle;
    std::string item_name;
    /// One of the paid items' codes of `SHOP`.
    std::string type;
    std::string icon_id;
    int price;
    /// The item can be used only while this is above 0.
    int count;
    bool isBuyable;
};

class HardCurrencyItemDataManager {
public:
    static HardCurrencyItemDataManager& getInstance();

    /// Adds to the models already there; a code then finds its latest.
    void LoadData(const std::vector<Engine::InGameItemData>& records);

    /// Null for an unknown code.
    [[nodiscard]] HardCurrencyItemModel* getModel(std::string_view code) const;
    [[nodiscard]] std::deque<HardCurrencyItemModel>& getWholeModels() { return _models; }

private:
    std::deque<HardCurrencyItemModel> _models;
    std::map<std::string, HardCurrencyItemModel*, std::less<>> _dict;
};

}  // namespace glacet
