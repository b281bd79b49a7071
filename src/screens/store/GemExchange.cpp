/*
 * Sends an exchange as a paid request and stores the balances of a successful reply, then gives
 * the caller the same stream to follow.
 */
#include "screens/store/GemExchange.h"

#include <utility>

#include "framework/app/CoreServices.h"
#include "server/net/NetMgr.h"
#include "server/player/DataMgr.h"
#include "server/protocol/Packets.h"

namespace glacet {

NetResultStream ExchangeGems(std::string calltype, std::string targetId, std::optional<int> targetCount) {
    Protocols::Exchange request;
    request.calltype = std::move(calltype);
    request.target_id = std::move(targetId);
    if (targetCount) request.target_count = std::to_string(*targetCount);

    NetResultStream results = CoreServices::Net()->SendPaid(request);
    // Subscribing before the return puts this ahead of the caller's own subscriber.
    results->Subscribe(CoreServices::Data(), [](const NetResult& result) {
        if (result.IsSuccess()) CoreServices::Data()->SetPlayerChanges(result);
    });
    return results;
}

}  // namespace glacet
