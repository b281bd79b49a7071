/// The way that requests take to the game server.
#pragma once

#include <memory>
#include <string>

#include "server/protocol/NetJSonParam.h"

namespace glacet {

/// Hot: subscribe at once. It gives one result and completes or, when the exchange fails, only completes.
using NetResultStream = std::shared_ptr<Observable<NetResult>>;

/// Whether the player hears of an exchange that fails. What the player did not ask for fails quietly, and
/// whoever sent it tries again later. What the player paid for may have been carried out although no reply
/// came, so the player hears of it only once the server has told what the player now has.
enum class NetFailure { Told, Quiet, Paid };

class ISender {
public:
    virtual ~ISender() = default;

    /// Null when the request is refused.
    virtual NetResultStream Send(const std::string& serverUrl, std::shared_ptr<const INetParam> param,
                                 NetFailure failure) = 0;
};

}  // namespace glacet
