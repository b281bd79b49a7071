/// What the cross-promotion tests look at from outside: the screen, the server's journal and the cache.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "platform/inject/Container.h"
#include "platform/scene/Scene.h"
#include "platform/storage/Files.h"
#include "platform/storage/Json.h"
#include "platform/storage/KeyValueStore.h"
#include "standin/backend/Backend.h"

namespace glacet {

using Texts = std::vector<std::string>;

inline bool IsVisible(std::string_view name) {
    return Scene::Current().Find(name) != nullptr;
}

/// The records that the server has accepted since its journal was cleared, such as "skip 201".
inline Texts AcceptedRecords() {
    Texts records;
    for (const standin::Request& request : Inject<standin::Backend>().Journal("/v1/")) {
        if (request.method != "PUT" || request.status / 100 != 2) continue;
        const std::string name = request.path.substr(request.path.find("/v1/") + 4);
        const Json body = Json::parse(request.body);
        records.push_back(body.empty() ? name : name + ' ' + JsonString(body, "ad_id"));
    }
    return records;
}

inline Texts CachedFiles() {
    const int number = Preferences().GetInt("ombrix_cross_promotion_folder");
    std::error_code missing;
    Texts names;
    for (const auto& file : std::filesystem::directory_iterator(
             Files::DataDir() / ("ombrix_" + std::to_string(number)), missing)) {
        names.push_back(file.path().filename());
    }
    return names;
}

}  // namespace glacet
