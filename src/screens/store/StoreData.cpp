/*
 * Builds the offers that the store lists, from the server's packages, the fixed gem packs and a
 * few constants, and formats their prices. Fields that a builder leaves out keep the defaults of
 * StoreData, so an offer is a normal gem offer at Step1 unless it says otherwise.
 */
#include "screens/store/StoreData.h"

#include <array>

#include <fmt/format.h>

#include "platform/core/Strings.h"
#include "server/records/CatalogueRecords.h"
#include "server/store/GemPacks.h"

namespace glacet {
namespace {

using enum StoreData::ValueStep;
using FieldType = StoreData::FieldType;
using Recommend = StoreData::Recommend;
using StoreType = StoreData::StoreType;

StoreData ForAd(StoreType type, int count, AdsEventType placement) {
    return {.type = type, .fieldType = FieldType::Ads, .count = count, .adsId = placement};
}

StoreData GemPackOffer(const GemPack& pack, StoreData::ValueStep step, Recommend recommend) {
    return {.count = pack.gems,
            .cost = pack.price,
            .lid = std::string(pack.lid),
            .storeId = std::string(pack.storeId),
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
    // An item id of 0 marks an unused place. The rest close up in order: ids 5, 0 and 7 leave 5
    // and 7.
    std::erase_if(offer.packageItems, [](const PackageItem& item) { return item.lid == 0; });
    return offer;
}

std::string StoreData::PriceText() const {
    if (type == StoreType::Coin) return WithThousands(static_cast<int>(cost));
    std::string text = fmt::format("${:.2f}", cost);
    if (fieldType == FieldType::Package) return text;
    // Two decimals lose their trailing zeros and then a bare point: $1.50 becomes $1.5, and $10.00
    // becomes $10. and then $10. The point stops the trimming, so the zero of the 10 is kept.
    text.erase(text.find_last_not_of('0') + 1);
    if (text.ends_with('.')) text.pop_back();
    return text;
}

std::vector<StoreData> GemOffers(const std::vector<ShopPackageData>& packages, bool isAdAvailable) {
    std::vector<StoreData> offers;
    offers.reserve(packages.size());
    for (const ShopPackageData& package : packages) offers.push_back(StoreData::Of(package));
    if (isAdAvailable) offers.push_back(ForAd(StoreType::Gem, 2, AdsEventType::GEM_STORE));
    // The larger the pack, the larger the pile of gems on its card; the smallest is the one to recommend.
    constexpr std::array kSteps{Step2, Step3, Step4, Step5};
    // Each pack takes the step at its own index, so a pack added without a step fails to compile.
    // Sizes are not compared, so kGemPacks has to run from the smallest to the largest.
    static_assert(kSteps.size() == kGemPacks.size());
    for (std::size_t index = 0; index < kGemPacks.size(); ++index) {
        offers.push_back(
            GemPackOffer(kGemPacks[index], kSteps[index], index == 0 ? Recommend::Best : Recommend::None));
    }
    return offers;
}

std::vector<StoreData> CoinOffers() {
    // The gem price comes first: 30 gems buy 10,000 coins. The advertisement is listed without
    // asking whether one is available.
    return {
        ForAd(StoreType::Coin, 400, AdsEventType::COIN_STORE),
        CoinPack(30, 10'000, "22", Step2),
        CoinPack(95, 35'000, "23", Step3),
        CoinPack(559, 500'000, "28", Step4),
    };
}

}  // namespace glacet
