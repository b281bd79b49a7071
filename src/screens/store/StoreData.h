/// One offer of the store, and the lists of them that its two faces show.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ads/AdsEventType.h"

namespace glacet {

struct ShopPackageData;

struct StoreData {
    enum class StoreType { Gem, Coin };
    enum class FieldType { Package, Ads, Normal };
    enum class Recommend { None, More, Best };
    /// Picks the picture of the goods.
    enum class ValueStep { Step1, Step2, Step3, Step4, Step5 };

    struct PackageItem {
        int lid = 0;
        int cnt = 0;
    };

    static StoreData Of(const ShopPackageData& package);

    /// As its button shows it: gems for coins, "$1.5" for a gem pack, and "$1.50" for a package.
    [[nodiscard]] std::string PriceText() const;

    /// What the offer gives.
    StoreType type = StoreType::Gem;
    FieldType fieldType = FieldType::Normal;
    std::int64_t count = 0;
    /// Money for gems, and gems for coins.
    float cost = 0;
    /// The offer on the game server, and the product in the platform's store.
    std::string lid{};
    std::string storeId{};
    AdsEventType adsId{};
    Recommend recommend = Recommend::None;
    ValueStep valueStep = ValueStep::Step1;
    std::vector<PackageItem> packageItems{};
};

std::vector<StoreData> GemOffers(const std::vector<ShopPackageData>& packages, bool isAdAvailable);
std::vector<StoreData> CoinOffers();

}  // namespace glacet
