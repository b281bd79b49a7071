/// The replies of the cross-promotion server, with its own names for their members.
#pragma once

#include <optional>
#include <string>

namespace glacet {
class JsonMap;
}

namespace glacet::Ombrix::CrossPromotion::inline Network {

struct SessionResultData {
    struct Data {
        // Provided, so that clang can tell that one can be made before the enclosing record is complete.
        Data() {}  // NOLINT(modernize-use-equals-default)
        void MapJson(JsonMap& map);

        int banner_placement_ratio = 0;
        int interstitial_placement_ratio = 0;
        int reward_placement_ratio = 0;
    };

    void MapJson(JsonMap& map);

    std::optional<Data> data;
};

struct RequestResultData {
    struct AdData {
        // Provided, so that clang can tell that one can be made before the enclosing record is complete.
        AdData() {}  // NOLINT(modernize-use-equals-default)
        void MapJson(JsonMap& map);
        [[nodiscard]] bool IsEmpty() const { return resource_url.empty() && landing_destination.empty(); }

        int ad_id = 0;
        std::string destination_app_name;
        std::string landing_type;
        std::string landing_destination;
        std::string impression_postback;
        std::string placement_type;
        int skippable_after = 0;
        int start_as_muted = 0;
        std::string resource_type;
        std::string resource_url;
    };

    struct Data {
        // Provided, so that clang can tell that one can be made before the enclosing record is complete.
        Data() {}  // NOLINT(modernize-use-equals-default)
        void MapJson(JsonMap& map);

        std::optional<AdData> banner;
        std::optional<AdData> interstitial;
        std::optional<AdData> reward;
    };

    void MapJson(JsonMap& map);

    std::optional<Data> data;
};

}  // namespace glacet::Ombrix::CrossPromotion::inline Network
