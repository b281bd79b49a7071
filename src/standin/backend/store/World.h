/// All that the servers know. `Backend` owns it and lets one request or control at it at a time.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "standin/backend/BackendOptions.h"
#include "standin/backend/store/Assets.h"
#include "standin/backend/store/Database.h"

namespace glacet::standin::backend {

constexpr std::int64_t kSecondsPerDay = 24 * 60 * 60;

struct World {
    explicit World(BackendOptions given)
        : options(std::move(given)),
          database(options.dataFolder.empty() ? "" : options.dataFolder / "backend.sqlite"),
          assets(options.assetsFolder, options.levelsFile) {}

    BackendOptions options;
    Database database;
    Assets assets;

    /// "http://127.0.0.1:PORT".
    std::string origin;
    /// The time of the request in hand.
    std::int64_t now = 0;
    /// The member id of the account that logged in last; 0 before the first login.
    std::int64_t lastLogin = 0;
    std::map<std::string, int> promotionsServedByFormat;
};

}  // namespace glacet::standin::backend
