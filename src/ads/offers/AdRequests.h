/// The two exchanges with the ad-reward server. Neither is retried.
#pragma once

#include <memory>
#include <string>

#include "ads/offers/AdRecords.h"
#include "platform/reactive/Event.h"

namespace glacet::OmbrixAds {

class IAdSetting;

namespace AdInfoRequest {

/// Asks for the catalogue. `callback` is lent it, or gets null after a failure.
void Send(const IAdSetting& setting, Action<const Data::AdsResData*> callback);

}  // namespace AdInfoRequest

/// Who claims a reward.
struct Context {
    explicit Context(const IAdSetting& setting);

    std::string uid;
    std::string game;
    std::string platform;
    std::string server_type;
    std::string user_type;

    void MapJson(JsonMap& map);
};

/// Claims rewards. It keeps the host and the context that it was made with; only the uid follows the player.
class AdRewardRequest final : public Owner {
public:
    explicit AdRewardRequest(std::shared_ptr<const IAdSetting> setting);

    /// `callback` is told whether the server accepted the claim; at once that it did not, if there is no
    /// item.
    void Send(const Data::Item* item, Action<bool> callback);

private:
    std::shared_ptr<const IAdSetting> _setting;
    std::string _serverUrl;
    Context _context;
};

}  // namespace glacet::OmbrixAds
