#include "screens/store/StoreData.h"

#include <fmt/format.h>

#include "platform/core/Strings.h"
#include "server/records/CatalogueRecords.h"

namespace glacet {
namespace {

using enum StoreData::ValueStep;
using FieldType = StoreData::FieldType;
using Recommend = StoreData::Recommend;
using StoreType = StoreData::StoreType;

StoreData ForAd(StoreType type, int count, AdsEventType placement) {
    return {.type = type, .fieldType = FieldType::Ads, .count = count, .adsId = placement};
}

StoreData GemPack(float price, int gems, const char* lid, const char* storeId, StoreData::ValueStep step,
                  Recommend recommend = Recommend::None) {
    return {.count = gems,
            .cost = price,
            .lid = lid,
            .storeId = storeId,
            .recommend = recommend,
            .valueStep = step};
}

StoreData CoinPack(float gems, int coins, const char* lid, StoreData::ValueStep step) {
    return {.type = StoreType::Coin, .count = coins, .cost = gems, .lid = lid, .valueStep = step};
}

}  // namespace

StoreData StoreData::Of(const ShopPackageData& package) {
    StoreData offer{.fieldType = FieldType::Package,
                    .count = package.Credit,
                    .cost = package.Price,
                    .lid = std::to_string(package.Pid),
                    .storeId = package.StoreCode,
                    .adsId = AdsEventType::GEM_STORE,
                    .recommend = Recommend::More,
                    .packageItems = {{package.Iid1, package.Quantity1},
                                     {package.Iid2, package.Quantity2},
                                     {package.Iid3, package.Quantity3}}};
    std::erase_if(offer.packageItems, [](const PackageItem& item) { return item.lid == 0; });
    return offer;
}

std::string StoreData::PriceText() const {
    if (type == StoreType::Coin) return WithThousands(static_cast<int>(cost));
    std::string text = fmt::format("${:.2f}", cost);
    if (fieldType == FieldType::Package) return text;
    text.erase(text.find_last_not_of('0') + 1);
    if (text.ends_with('.')) text.pop_back();
    return text;
}

std::vector<StoreData> GemOffers(const std::vector<ShopPackageData>& packages, bool isAdAvailable) {
    std::vector<StoreData> offers;
    offers.reserve(packages.size());
    for (const ShopPackageData& package : packages) offers.push_back(StoreData::Of(package));
    if (isAdAvailable) offers.push_back(ForAd(StoreType::Gem, 2, AdsEventType::GEM_STORE));
    offers.push_back(GemPack(4.99f, 50, "7", "glacet_gems_7", Step2, Recommend::Best));
    offers.push_back(GemPack(9.99f, 110, "3", "glacet_gems_3", Step3));
    offers.push_back(GemPack(19.99f, 230, "9", "qv_230_jewel_shop", Step4));
    offers.push_back(GemPack(39.99f, 500, "10", "qv_500_jewel_shop", Step5));
    return offers;
}

std::vector<StoreData> CoinOffers() {
    return {
        ForAd(StoreType::Coin, 400, AdsEventType::COIN_STORE),
        CoinPack(30, 10'000, "22", Step2),
        CoinPack(95, 35'000, "23", Step3),
        CoinPack(559, 500'000, "28", Step4),
    };
}

}  // namespace glacet
