/// The way that requests take to the game server.
#pragma once

#include <memory>
#include <string>

#include "server/protocol/NetJSonParam.h"

namespace glacet {

/// Hot: subscribe at once. It gives one result and completes or, when the exchange fails, only completes.
using NetResultStream = std::shared_ptr<Observable<NetResult>>;

class ISender {
public:
    virtual ~ISender() = default;

    /// Null when the request is refused.
    virtual NetResultStream Send(const std::string& serverUrl, std::shared_ptr<const INetParam> param) = 0;
};

}  // namespace glacet
