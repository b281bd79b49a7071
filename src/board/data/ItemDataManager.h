/// The catalogue of store items, sorted into the shop's lists. Its models last until it is loaded again.
#pragma once

#include <deque>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace glacet {

namespace Engine {
struct ItemData;
}

struct ItemModel {
    explicit ItemModel(const Engine::ItemData& data);

    int iid;
    std::string itid;
    int unlock_star_point;
    int unlock_level;
    std::string item_name;
    std::string gem_type;
    std::string icon_id;
    std::string valid_day;
    int price;
    bool onSale;
    int leftTime = 0;
    int leftCount = 0;
    bool is_buyable = true;
};

class ItemDataManager {
public:
    using Models = std::vector<const ItemModel*>;

    static ItemDataManager& getInstance();

    void LoadData(const std::vector<Engine::ItemData>& records);
    /// An item of which the player has some left cannot be bought, and throws its switch in `SHOP`.
    static void storeSetting(std::string_view iid, int left, ItemModel& model);

    /// Null for an unknown id.
    [[nodiscard]] const ItemModel* getModel(int iid) const;
    [[nodiscard]] const Models& getShopModels() const { return _shopModels; }
    [[nodiscard]] const Models& getMiniShopModels() const { return _miniShopModels; }
    [[nodiscard]] const Models& getHeartModels() const { return _heartModels; }
    [[nodiscard]] const Models& getCoinModels() const { return _coinModels; }

private:
    void Shelve(ItemModel& model);

    std::deque<ItemModel> _models;
    std::map<int, const ItemModel*> _modelsDic;
    Models _shopModels;
    Models _miniShopModels;
    Models _heartModels;
    Models _coinModels;
};

}  // namespace glacet
