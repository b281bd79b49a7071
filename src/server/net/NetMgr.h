/// Every exchange with the game server starts here. The screen is covered while a request is out.
///
///     Protocols::Use_Item packet;
///     packet.iid = "2";
///     CoreServices::Net()->Send(packet)->Subscribe(this, [this](const NetMgr::Result& result) { ... });
///
/// When the exchange fails the handler never runs, and the player has been told; `WhenCompleted` runs either
/// way.
#pragma once

#include <concepts>
#include <memory>
#include <string>

#include "framework/app/MonoSingleton.h"
#include "server/net/ISender.h"

namespace glacet {

class NetMgr final : public MonoSingleton<NetMgr> {
public:
    using Result = NetResult;
    using StatusType = NetStatusType;

    /// Only the first call acts. `serverUrl` ends in "/".
    void Init(std::string serverUrl, std::unique_ptr<ISender> sender);
    [[nodiscard]] bool IsInit() const { return _sender != nullptr; }
    [[nodiscard]] const std::string& ServerUrl() const { return _serverUrl; }

    /// Never null. The cover is off again by the time that the caller's handler runs.
    NetResultStream Send(std::shared_ptr<const INetParam> netParam);

    template <std::derived_from<INetParam> Packet>
    NetResultStream Send(Packet packet) {
        return Send(std::make_shared<const Packet>(std::move(packet)));
    }

private:
    std::string _serverUrl;
    std::unique_ptr<ISender> _sender;
};

}  // namespace glacet
