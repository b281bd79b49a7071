/// One promoted app of the list.
#pragma once

#include <optional>
#include <string>

namespace glacet {
class JsonMap;
}

namespace glacet::OmbrixSDK::CPM {

struct CP_Info {
    void MapJson(JsonMap& map);

    /// These two go back to the server, and are left out there if they were missing here.
    std::optional<std::string> Id;
    std::optional<std::string> DestinationApp;

    std::string CreativeId;
    std::string ContainerApp;
    std::string IconUrl;
    std::string ImageUrl;
    std::string Type;
    std::string ImpressionRate;
    std::string StoreUrl;
    std::string StoreId;
};

}  // namespace glacet::OmbrixSDK::CPM
