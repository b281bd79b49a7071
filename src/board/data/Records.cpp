/*
 * Binds the keys of four JSON records to the fields of the level, block and two item structs, with
 * one call on the JsonMap for each field. A third argument picks the converter for that value, and
 * a call without one leaves the conversion to the JsonMap. A key is part of the data format and
 * must stay as it is, while a field can be renamed as long as its call follows.
 */
#include <nlohmann/json.hpp>

#include "board/data/BlockData.h"
#include "board/data/Converters.h"
#include "board/data/InGameItemData.h"
#include "board/data/ItemData.h"
#include "board/data/LevelData.h"
#include "platform/storage/JsonMap.h"

namespace glacet {
namespace {

constexpr ParseStrToInt kIntFromText;
constexpr Engine::ParseStringConverter kLongFromText;

// Keeps a JSON value of whatever shape as text. `dump()` writes it compactly and leaves a string
// its quotes, so the value a.png is held with a quote mark at each end, and `parse()` needs those
// marks to read it back. Text that is not JSON makes `parse()` throw.
struct VerbatimJson {
    static std::string ReadJson(const Json& json) { return json.dump(); }
    static void WriteJson(Json& json, const std::string& text) { json = Json::parse(text); }
};

}  // namespace

void LevelData::MapJson(JsonMap& map) {
    map("gid", gid);
    map("game_level", game_level);
    map("area_id", area_id);
    map("name", name);
    map("lobby_script_id", lobby_script_id);
    map("character_id", character_id);
    map("bg_src", bg_src);
    map("balls", balls);
    map("mission", mission);
    map("mission_param", mission_param);
    map("collect_param", collect_param);
    map("bomb_turn", bomb_turn);
    map("color_count", color_count);
    map("colors", colors);
    map("star_point_1", star_point_1, kIntFromText);
    map("star_point_2", star_point_2, kIntFromText);
    map("star_point_3", star_point_3, kIntFromText);
    map("star_reward_1", star_reward_1, kIntFromText);
    map("star_reward_2", star_reward_2, kIntFromText);
    map("star_reward_3", star_reward_3, kIntFromText);
    map("checked", check);
    map("map_x", map_x);
    map("map_y", map_y);
    map("bgm_bid", bgm_bid);
    // Stays one text in this record; `MapDataParser::ParsingMap` is what cuts it into layers.
    map("map_data", map_data);
}

void BlockData::MapJson(JsonMap& map) {
    map("bid", bid);
    map("item_name", item_name);
    map("gem_type", gem_type);
    map("health", health);
    map("damage", damage);
    map("fixed", fix);
    map("switchable", switchable);
    map("can_pop", can_pop);
    map("unlock_gid", unlock_gid);
    map("unlock_star_point", unlock_star_point);
    map("price", price);
    map("param1", param1);
    map("param2", param2);
    map("param3", param3);
    map("param1_desc", param1_desc);
    map("param2_desc", param2_desc);
    map("param3_desc", param3_desc);
    map("checked", check);
}

void Engine::ItemData::MapJson(JsonMap& map) {
    map("iid", Iid, kIntFromText);
    map("item_index", ItemIndex, kLongFromText);
    map("itid", Itid);
    map("unlock_star_point", UnlockStarPoint, kIntFromText);
    map("unlock_level", UnlockLevel, kIntFromText);
    map("item_name", ItemName);
    map("sale_name", SaleName);
    map("gem_type", GemType);
    map("icon_id", IconId);
    map("description", Description);
    // Has no converter here, while the in-game items run the same key through `kLongFromText`.
    // `param_count` and `onsale` differ between the two records as well, so a call must not be
    // copied from one to the other unchecked.
    map("valid_day", ValidDay);
    map("price", Price, kIntFromText);
    map("gem_price", GemPrice, kLongFromText);
    map("param_count", ParamCount, kLongFromText);
    map("sale_count", SaleCount, kLongFromText);
    map("imgsrc", Imgsrc);
    map("using_on_web", UsingOnWeb, kLongFromText);
    map("onsale", Onsale, kIntFromText);
    map("is_buyable", IsBuyable);
}

void Engine::InGameItemData::MapJson(JsonMap& map) {
    map("iid", Iid, kIntFromText);
    map("item_index", ItemIndex, kLongFromText);
    map("unlock_level", UnlockLevel, kIntFromText);
    map("at_obstacle", AtObstacle, kIntFromText);
    map("item_name", ItemName);
    map("type", Type);
    map("icon_id", IconId);
    map("description", Description);
    map("valid_day", ValidDay, kLongFromText);
    map("price", Price, kIntFromText);
    map("param_count", ParamCount, kIntFromText);
    // Goes through VerbatimJson, so the field receives JSON text and not the bare value.
    map("imgsrc", Imgsrc, VerbatimJson{});
    map("onsale", Onsale, kLongFromText);
    map("is_buyable", IsBuyable);
}

}  // namespace glacet
