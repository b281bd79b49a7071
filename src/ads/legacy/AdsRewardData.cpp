/*
 * Ties the fields of the claim records to their JSON keys, which must stay as they are even if a
 * field is renamed.
 */
#include "ads/legacy/AdsRewardData.h"

#include "platform/storage/JsonMap.h"

namespace glacet::OmbrixAds::Data {

void AdsRewardData::MapJson(JsonMap& map) {
    map("res", Res)("result", Result);
}

void Context::MapJson(JsonMap& map) {
    map(":", Empty)("uid", Uid);
}

void ReqReq::MapJson(JsonMap& map) {
    map("conditions", Conditions)("info", Info)("rewards", Rewards);
}

void AdsRewardDataReq::MapJson(JsonMap& map) {
    map("context", Context)("req", Req);
}

}  // namespace glacet::OmbrixAds::Data
