/// What the Graph queries answer.
#pragma once

#include <string>
#include <vector>

#include "platform/storage/JsonMap.h"

namespace glacet {

// An inner object of the Graph picture reply. `GetProfileDic` reads just `url` from it and does
// not look at `is_silhouette`.
struct FB_Friends_Pictrue_Data {
    bool is_silhouette = false;
    std::string url;

    void MapJson(JsonMap& map) { map("is_silhouette", is_silhouette)("url", url); }
};

// Mirrors the extra "data" level of the JSON. The same type fits a whole picture reply and the
// "picture" member of a friend.
struct FB_Friends_Pictrue {
    FB_Friends_Pictrue_Data data;

    void MapJson(JsonMap& map) { map("data", data); }
};

struct FB_Friends_Data {
    std::string name;
    std::string id;
    std::string first_name;
    FB_Friends_Pictrue picture;

    void MapJson(JsonMap& map) { map("name", name)("id", id)("first_name", first_name)("picture", picture); }
};

struct FB_Friends {
    std::vector<FB_Friends_Data> data;

    void MapJson(JsonMap& map) { map("data", data); }
};

// The JSON keys are lower case while the members are capitalised, so the strings in `MapJson` do
// the matching.
struct FB_Permission_Data {
    std::string Permission;
    std::string Status;

    void MapJson(JsonMap& map) { map("permission", Permission)("status", Status); }
};

struct FB_Permission {
    std::vector<FB_Permission_Data> Datas;

    void MapJson(JsonMap& map) { map("data", Datas); }
};

}  // namespace glacet
