#include "standin/backend/Servers.h"

namespace glacet::standin::backend {

// Nobody studies the events, so the journal is the only place that they are kept.
Reply ServeAnalytics(World& world, const Request& request, std::string_view) {
    const std::string key = request.Header("x-api-key");
    if (key.empty() || key != world.options.analyticsKey)
        return Reply::Error(status::kForbidden, "Wrong key.");
    if (Text(ParseObject(request.body), "ev_name").empty()) {
        return Reply::Error(status::kBadRequest, "That is no event.");
    }
    return Reply::Accepted();
}

}  // namespace glacet::standin::backend
