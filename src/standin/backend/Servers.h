/// The servers. Each answers one request inside a transaction; `rest` is the path behind its own prefix.
#pragma once

#include <string_view>

#include "standin/backend/Backend.h"
#include "standin/backend/http/Reply.h"
#include "standin/backend/store/World.h"

namespace glacet::standin::backend {

// These twelve functions share one signature, so a change to it has to be made in all of them.
// `rest` is a view that does not own its text, so a server must copy whatever it wants to keep
// after it returns. The request is constant here: a server answers through its Reply and cannot
// fill in `Request::status` itself.
Reply ServeGame(World& world, const Request& request, std::string_view rest);
Reply ServeCommonConfig(World& world, const Request& request, std::string_view rest);
Reply ServeGraph(World& world, const Request& request, std::string_view rest);

Reply ServeAdOffers(World& world, const Request& request, std::string_view rest);
Reply ServeAdClaim(World& world, const Request& request, std::string_view rest);
Reply ServeAnalytics(World& world, const Request& request, std::string_view rest);

Reply ServePromotionQuery(World& world, const Request& request, std::string_view rest);
Reply ServePromotionRecord(World& world, const Request& request, std::string_view rest);
Reply ServePromotionList(World& world, const Request& request, std::string_view rest);
Reply ServePromotionLog(World& world, const Request& request, std::string_view rest);
Reply ServeStorePage(World& world, const Request& request, std::string_view rest);
Reply ServeMedia(World& world, const Request& request, std::string_view rest);

}  // namespace glacet::standin::backend
