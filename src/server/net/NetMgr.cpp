/*
 * Routes each request to the sender and keeps the screen covered while it is out. `Send` first
 * holds back paid requests while the player's record is in doubt, then asks whether something must
 * go ahead, and otherwise sends at once. The outcome reaches the caller as a stream, whichever way
 * the request went.
 */
#include "server/net/NetMgr.h"

#include "framework/app/CoreServices.h"
#include "framework/ui/UiMgr.h"
#include "framework/ui/popups/ConnectionFailure.h"
#include "server/player/DataMgr.h"

namespace glacet {
namespace {

// Does nothing while there is no UI.
void SetCover(bool isOn) {
    if (UiMgr* ui = CoreServices::Ui()) ui->SetLoading(isOn);
}

}  // namespace

void NetMgr::Init(std::string serverUrl, std::unique_ptr<ISender> sender) {
    if (IsInit()) return;
    _serverUrl = std::move(serverUrl);
    _sender = std::move(sender);
}

// There is one place in line: a later call replaces the earlier owner and function.
void NetMgr::PutFirstInLine(Lifetime owner, std::function<NetResultStream()> first) {
    _firstOwner = std::move(owner);
    _first = std::move(first);
}

NetResultStream NetMgr::Send(std::shared_ptr<const INetParam> netParam, NetFailure failure) {
    // Tested before anything is sent, even the request that is first in line.
    if (failure == NetFailure::Paid && CoreServices::Data()->IsRecordInDoubt) {
        LogWarning("NetMgr / {} waits until the player's record is known", netParam->GetEndPoint());
        auto unsent = std::make_shared<Subject<Result>>();
        AskForRecord(unsent);
        return unsent;
    }
    // The owner is tested before `_first` runs, since the function may use it. A null answer means
    // that nothing has to go ahead. If `_first` itself sends through `Send`, it is asked again
    // from inside that call and must then answer null, or the calls never end.
    if (NetResultStream first = _first && _firstOwner.IsAlive() ? _first() : nullptr) {
        return SendBehind(first, std::move(netParam), failure);
    }
    return SendNow(std::move(netParam), failure);
}

NetResultStream NetMgr::SendNow(std::shared_ptr<const INetParam> netParam, NetFailure failure) {
    NetResultStream results = IsInit() ? _sender->Send(_serverUrl, std::move(netParam), failure) : nullptr;
    if (!results) {
        // Reached before `Init` as well as when the sender refuses. The caller gets an ended
        // stream instead of null, and the cover was never put on.
        LogError("NetMgr / Send() / The request was refused");
        auto ended = std::make_shared<Subject<Result>>();
        ended->OnCompleted();
        return ended;
    }

    SetCover(true);
    // After a result the cover may already be on again, for a request that the caller's handler has sent.
    const auto hasResult = std::make_shared<bool>(false);
    // Subscribed before the stream is returned, so the cover is taken off ahead of the caller's
    // handler.
    results->Subscribe(this, [hasResult](const Result&) {
        *hasResult = true;
        SetCover(false);
    });
    results->WhenCompleted(this, [hasResult] {
        if (!*hasResult) SetCover(false);
    });
    return failure == NetFailure::Paid ? Confirmed(results) : results;
}

NetResultStream NetMgr::SendBehind(const NetResultStream& first, std::shared_ptr<const INetParam> netParam,
                                   NetFailure failure) {
    // The caller needs a stream now, though its own request may go out much later or not at all.
    // This one stands in for it and is fed below.
    auto results = std::make_shared<Subject<Result>>();
    // Completion comes after success and failure alike, so a result has to be remembered to tell
    // them apart.
    const auto hasGoneThrough = std::make_shared<bool>(false);
    first->Subscribe(this, [hasGoneThrough](const Result&) { *hasGoneThrough = true; });
    // The first request's own cover lasts until here.
    first->WhenCompleted(this, [this, results, hasGoneThrough, netParam = std::move(netParam), failure] {
        if (!*hasGoneThrough) {
            LogWarning("NetMgr / {} waited for a request that did not go through", netParam->GetEndPoint());
            // What was never sent has not been paid for.
            if (failure != NetFailure::Quiet) ConnectionFailure::ShowNoAnswer();
            return results->OnCompleted();
        }
        // `SendNow` rather than `Send`, so that `_first` is not asked again for a request that has
        // already waited its turn.
        const NetResultStream own = SendNow(netParam, failure);
        own->Subscribe(this, [results](const Result& result) { results->OnNext(result); });
        own->WhenCompleted(this, [results] { results->OnCompleted(); });
    });
    return results;
}

}  // namespace glacet
