/// Two catalogues of the first design, which nothing fills any more.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/core/RuntimeLocal.h"

namespace glacet {

struct GameInfoDataManager {
    static GameInfoDataManager& getInstance() {
        static RuntimeLocal<GameInfoDataManager> instance;
        return *instance;
    }

    std::map<std::string, std::string, std::less<>> gameOption;
    std::vector<std::string> worldMaps;
};

/// A pack of gems in the store.
struct HardCurrencyModel {
    int lid = 0;
    int gem = 0;
    float price = 0;
    int discount_rate = 0;
    int origin_price = 0;
};

class HardCurrencyDataManager {
public:
    static HardCurrencyDataManager& getInstance() {
        static RuntimeLocal<HardCurrencyDataManager> instance;
        return *instance;
    }

    /// Null for an unknown id.
    [[nodiscard]] const HardCurrencyModel* getModel(int lid) const {
        for (const HardCurrencyModel& model : _models) {
            if (model.lid == lid) return &model;
        }
        return nullptr;
    }
    [[nodiscard]] const std::vector<HardCurrencyModel>& getWholeModels() const { return _models; }

private:
    std::vector<HardCurrencyModel> _models;
};

}  // namespace glacet
