/// The reply to a claim, which the game does not read, and the claim as the server would echo it.
#pragma once

#include "ads/offers/AdRecords.h"

namespace glacet::OmbrixAds::Data {

struct AdsRewardData {
    std::optional<Data::Res> Res;
    OptionalText Result;

    void MapJson(JsonMap& map);
};

struct Context {
    OptionalText Empty;
    OptionalText Uid;

    void MapJson(JsonMap& map);
};

struct ReqReq {
    OptionalText Conditions;
    OptionalText Info;
    OptionalText Rewards;

    void MapJson(JsonMap& map);
};

struct AdsRewardDataReq {
    std::optional<Data::Context> Context;
    std::optional<ReqReq> Req;

    void MapJson(JsonMap& map);
};

}  // namespace glacet::OmbrixAds::Data
