/*
 * Binds the advertisement rules to their JSON keys; their int members take no converter, unlike
 * the numbers in the catalogue and player records.
 */
#include "server/records/PlacementRecords.h"

#include "platform/storage/JsonMap.h"

namespace glacet {

void PacketDataBannerAd::MapJson(JsonMap& map) {
    map("on_off", on_off);
    map("user_level", user_level);
}

void PacketDataMRECAd::MapJson(JsonMap& map) {
    map("on_off", on_off);
    map("user_level", user_level);
}

void PacketDataInterstitialAd::MapJson(JsonMap& map) {
    map("user_level", user_level);
    map("play_count", play_count);
    map("passed_time", passed_time);
}

}  // namespace glacet
