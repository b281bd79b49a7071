/// Every exchange with the game server starts here. The screen is covered while a request is out.
///
///     Protocols::Use_Item packet;
///     packet.iid = "2";
///     CoreServices::Net()->Send(packet)->Subscribe(this, [this](const NetMgr::Result& result) { ... });
///
/// When the exchange fails the handler never runs, and the player has been told; `WhenCompleted` runs either
/// way. A request that the player did not ask for goes with `SendQuietly`, and its sender tries again later.
/// One that the player pays for goes with `SendPaid`.
#pragma once

#include <concepts>
#include <functional>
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
    NetResultStream Send(std::shared_ptr<const INetParam> netParam) {
        return Send(std::move(netParam), NetFailure::Told);
    }
    /// The same, but the player is not told if it fails.
    NetResultStream SendQuietly(std::shared_ptr<const INetParam> netParam) {
        return Send(std::move(netParam), NetFailure::Quiet);
    }

    /// For what the player pays for. When no reply comes, or none that can be read, the server may have
    /// carried it out all the same: the player's record is asked for before the cover comes off, and the
    /// player is told what it holds before hearing of the failure. While the record cannot be had, a paid
    /// request is not sent, and the record is asked for in its place, so that nothing is paid twice unseen.
    NetResultStream SendPaid(std::shared_ptr<const INetParam> netParam) {
        return Send(std::move(netParam), NetFailure::Paid);
    }

    template <std::derived_from<INetParam> Packet>
    NetResultStream Send(Packet packet) {
        return Send(std::make_shared<const Packet>(std::move(packet)));
    }
    template <std::derived_from<INetParam> Packet>
    NetResultStream SendQuietly(Packet packet) {
        return SendQuietly(std::make_shared<const Packet>(std::move(packet)));
    }
    template <std::derived_from<INetParam> Packet>
    NetResultStream SendPaid(Packet packet) {
        return SendPaid(std::make_shared<const Packet>(std::move(packet)));
    }

    /// For what has to reach the server before anything else, such as a level's result that it has not
    /// answered. `first` is asked before each request, and may send that and return a stream that gives a
    /// result once it has gone through. The request waits for it, and fails if none comes.
    void PutFirstInLine(Lifetime owner, std::function<NetResultStream()> first);

private:
    NetResultStream Send(std::shared_ptr<const INetParam> netParam, NetFailure failure);
    NetResultStream SendNow(std::shared_ptr<const INetParam> netParam, NetFailure failure);
    NetResultStream SendBehind(const NetResultStream& first, std::shared_ptr<const INetParam> netParam,
                               NetFailure failure);
    /// Gives the results of a paid request that can be read, and asks for the record when there is none.
    NetResultStream Confirmed(const NetResultStream& paid);
    /// Takes the player's record, tells the player what it holds, and then ends `paid`.
    void AskForRecord(const std::shared_ptr<Subject<Result>>& paid);

    std::string _serverUrl;
    std::unique_ptr<ISender> _sender;
    Lifetime _firstOwner;
    std::function<NetResultStream()> _first;
};

}  // namespace glacet
