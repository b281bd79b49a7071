#include "server/net/NetMgr.h"

#include "framework/app/CoreServices.h"
#include "framework/ui/UiMgr.h"

namespace glacet {
namespace {

void SetCover(bool isOn) {
    if (UiMgr* ui = CoreServices::Ui()) ui->SetLoading(isOn);
}

}  // namespace

void NetMgr::Init(std::string serverUrl, std::unique_ptr<ISender> sender) {
    if (IsInit()) return;
    _serverUrl = std::move(serverUrl);
    _sender = std::move(sender);
}

NetResultStream NetMgr::Send(std::shared_ptr<const INetParam> netParam) {
    NetResultStream results = IsInit() ? _sender->Send(_serverUrl, std::move(netParam)) : nullptr;
    if (!results) {
        LogError("NetMgr / Send() / The request was refused");
        auto ended = std::make_shared<Subject<Result>>();
        ended->OnCompleted();
        return ended;
    }

    SetCover(true);
    // After a result the cover may already be on again, for a request that the caller's handler has sent.
    const auto hasResult = std::make_shared<bool>(false);
    results->Subscribe(this, [hasResult](const Result&) {
        *hasResult = true;
        SetCover(false);
    });
    results->WhenCompleted(this, [hasResult] {
        if (!*hasResult) SetCover(false);
    });
    return results;
}

}  // namespace glacet
