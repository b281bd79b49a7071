/// The catalogue of offers as the ad-reward server sends it. A claim hands an item back as it came, so what
/// was absent stays absent, and is written as null.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace glacet {
class JsonMap;
}

namespace glacet::OmbrixAds::Data {

using OptionalText = std::optional<std::string>;

struct Content {
    std::optional<std::int64_t> ItemId;
    OptionalText ItemType;
    std::int64_t Quantity = 0;

    void MapJson(JsonMap& map);
};

struct Reward {
    std::int64_t ItemId = 0;
    OptionalText ItemType;
    std::int64_t Quantity = 0;
    std::optional<std::vector<std::optional<Data::Content>>> Content;
    OptionalText RewardKey;

    void MapJson(JsonMap& map);
};

using RewardList = std::vector<std::optional<Reward>>;

struct Conditions {
    std::int64_t Clear = 0;
    std::int64_t Fail = 0;
    std::int64_t Payer = 0;
    std::int64_t Play = 0;
    /// Seconds: what is left of the charge period, and the whole of one.
    std::int64_t TimeRemain = 0;
    std::int64_t TimeTotal = 0;

    void MapJson(JsonMap& map);
};

struct Info {
    bool Active = false;
    OptionalText Id;
    OptionalText IdAosApp;
    OptionalText IdAosUnit;
    OptionalText IdIosApp;
    OptionalText IdIosUnit;
    OptionalText IdAosMaxUnit;
    OptionalText IdIosMaxUnit;
    /// The two units that the game uses.
    OptionalText IdAosUnitForOmbrixMax;
    OptionalText IdIosUnitForOmbrixMax;
    /// "inter", "reward", "banner" or "mrec".
    OptionalText Type;

    void MapJson(JsonMap& map);
};

/// One offer.
struct Item {
    std::optional<Data::Conditions> Conditions;
    std::optional<Data::Info> Info;
    std::optional<RewardList> Rewards;

    void MapJson(JsonMap& map);
};

/// The offers by their ads ids in decimal text, in the order of the reply.
using ItemTable = std::vector<std::pair<std::string, std::optional<Item>>>;

struct Monetization {
    std::optional<ItemTable> Items;

    void MapJson(JsonMap& map);
};

struct MediationReward {
    OptionalText Label;
    int Amount = 0;

    void MapJson(JsonMap& map);
};

struct Res {
    std::optional<Data::Monetization> Monetization;
    std::optional<std::vector<std::optional<MediationReward>>> Rewards;
    OptionalText UserId;

    void MapJson(JsonMap& map);
};

/// The request's parameters, echoed.
struct Req {
    OptionalText Game;
    OptionalText Platform;
    OptionalText ServerType;
    OptionalText Uid;
    OptionalText UserType;

    void MapJson(JsonMap& map);
};

struct AdsResData {
    std::optional<Data::Req> Req;
    std::optional<Data::Res> Res;

    /// Null when the reply has none.
    [[nodiscard]] const ItemTable* Items() const;
    void MapJson(JsonMap& map);
};

}  // namespace glacet::OmbrixAds::Data
