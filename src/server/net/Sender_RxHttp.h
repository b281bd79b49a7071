/// Sends game-server requests one at a time, in the order given, each behind the envelope that says who is
/// asking. A failed exchange is never repeated, and is shown to the player unless it was to fail quietly.
#pragma once

#include <deque>
#include <memory>
#include <string>

#include "server/net/ISender.h"

namespace glacet {

struct HttpResponse;

class Sender_RxHttp final : public Owner, public ISender {
public:
    NetResultStream Send(const std::string& serverUrl, std::shared_ptr<const INetParam> param,
                         NetFailure failure) override;

    /// Counts from 1, and starts there again after the largest int.
    int GetNewIdx();

private:
    struct SendInfo {
        int Idx = 0;
        std::string ServerUr;
        std::shared_ptr<Subject<NetResult>> RxResult;
        std::shared_ptr<const INetParam> Param;
        NetFailure Failure = NetFailure::Told;
    };

    void Request(const SendInfo& info);
    void OnResponse(const HttpResponse& response);

    int _idx = 0;
    /// The first is in flight.
    std::deque<SendInfo> _sendInfos;
};

}  // namespace glacet
