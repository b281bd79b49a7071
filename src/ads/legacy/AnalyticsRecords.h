/// Records of the analytics service that this game has no use for.
#pragma once

#include <string>

#include "platform/storage/JsonMap.h"

namespace glacet::Ombrix::Analytics {

/// The reply to an event.
struct AppEventRes {
    std::string Status;
    std::string Error;

    void MapJson(JsonMap& map) { map("status", Status)("error", Error); }
};

struct AppApiKey {
    [[nodiscard]] const std::string& GetPlatformApiKey() const { return ApiKey; }

    std::string AppPackageName;
    std::string ApiKey;
};

}  // namespace glacet::Ombrix::Analytics
