/// Drives the scene "ProtocolTest": it sends the two requests of a login, filled in by hand, and logs the
/// replies. The server and the Apple account are the settings under `protocol_test`: a development
/// server's URL ends in "/php54/glacet_mobile/", and without one the stand-in answers.
#pragma once

#include "server/net/NetMgr.h"

namespace glacet {

class TestMain2 final : public Component {
public:
    /// Has no queue and adds no envelope: a record must carry all that the server wants.
    class Rxsender final : public ISender, public Owner {
    public:
        NetResultStream Send(const std::string& serverUrl, std::shared_ptr<const INetParam> param,
                             NetFailure failure) override;

    private:
        int _idx = 1;
    };

private:
    void Start() override;

    /// Not the app's.
    NetMgr _mgr;
};

}  // namespace glacet
