/// The game server's rules on when a player may be shown advertisements. They arrive with the login.
#pragma once

namespace glacet {

class JsonMap;

struct PacketDataBannerAd {
    int on_off = 0;
    int user_level = 0;

    void MapJson(JsonMap& map);
};

struct PacketDataMRECAd {
    int on_off = 0;
    int user_level = 0;

    void MapJson(JsonMap& map);
};

struct PacketDataInterstitialAd {
    int user_level = 0;
    int play_count = 0;
    int passed_time = 0;

    void MapJson(JsonMap& map);
};

}  // namespace glacet
