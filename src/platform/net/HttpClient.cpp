/*
 * Sends requests and hands their answers out at the start of frames. `Send` only puts an exchange
 * on the list; `Poll` opens the session if there is none, starts new transfers and runs the
 * completions of those that are due. So a completion is not called from within `Send`, even when
 * the request fails at once. Holds delay answers by the clock, and one that reaches the request's
 * time-out turns the answer into a time-out.
 */
#include "platform/net/HttpClient.h"

#include <algorithm>
#include <utility>

#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/RuntimeLocal.h"
#include "platform/net/HttpSession.h"

namespace glacet {
namespace {

RuntimeLocal<HttpClient> client;

}  // namespace

struct HttpClient::Exchange {
    [[nodiscard]] bool IsHeldTooLong() const { return request.timeOut > 0 && hold >= request.timeOut; }

    // With a time-out of 10 and a hold of 12, the exchange is due 10 seconds after sending,
    // finished or not, and gives a time-out. With a hold of 3 it is due once the transfer has
    // finished and 3 seconds have passed. A time-out of 0 sets no limit to the hold.
    [[nodiscard]] bool IsDue(double now) const {
        if (IsHeldTooLong()) return now >= sentAt + request.timeOut;
        return transfer->IsFinished() && now >= sentAt + hold;
    }

    HttpResponse TakeResponse() {
        if (!IsHeldTooLong()) return transfer->TakeResponse();
        return {.result = HttpResult::TimedOut, .error = HttpSession::kTimedOut};
    }

    Lifetime owner;
    Completion completion;
    HttpRequest request;
    double sentAt = 0;
    double hold = 0;
    // Empty until the first `Poll` after `Send`, since a transfer needs the open session.
    std::optional<HttpTransfer> transfer;
};

HttpClient::HttpClient() {
    Runtime::Current().OnFrameStart.Add(this, &HttpClient::Poll);
}

// Defined behind `Exchange`, because destroying the list's `unique_ptr`s needs the complete type.
HttpClient::~HttpClient() = default;

HttpClient& HttpClient::Current() {
    return *client;
}

void HttpClient::Send(Lifetime owner, HttpRequest request, Completion completion) {
    auto& exchange = *_exchanges.emplace_back(std::make_unique<Exchange>());
    exchange.owner = std::move(owner);
    exchange.completion = std::move(completion);
    exchange.request = std::move(request);
    exchange.sentAt = Clock::Current().RealTime();
    // Settled when the request is sent: holds added or stopped later do not change requests
    // already on their way.
    exchange.hold = HoldFor(exchange.request.url);
}

// `response` is written in a later frame, so it must outlive the routine. The completion also
// refers to the local `isAnswered`; `waiting` is a local beside it and the owner of the request,
// so that the completion is not run once the routine is gone.
Routine HttpClient::Fetch(const HttpRequest& request, HttpResponse& response) {
    const Scope waiting;
    bool isAnswered = false;
    Send(waiting, request, [&](const HttpResponse& answer) {
        response = answer;
        isAnswered = true;
    });
    while (!isAnswered) co_await NextFrame();
}

void HttpClient::HoldReplies(std::string urlText, double seconds) {
    _holds.push_back({std::move(urlText), seconds});
}

void HttpClient::HoldShareOfReplies(float share, double maxSeconds, std::uint64_t seed) {
    _heldShare = share;
    _longestRandomHold = maxSeconds;
    _holdRandom = Random(seed);
}

void HttpClient::StopHoldingReplies() {
    _holds.clear();
    _heldShare = 0;
}

double HttpClient::HoldFor(const std::string& url) {
    double seconds = 0;
    // With a share of 0 no random number is drawn. The longest hold wins: a random one of 2
    // seconds and matching ones of 1 and 5 give 5.
    if (_heldShare > 0 && _holdRandom.Chance(_heldShare)) {
        seconds = _holdRandom.Range(0.0f, 1.0f) * _longestRandomHold;
    }
    for (const Hold& hold : _holds) {
        if (url.find(hold.urlText) != std::string::npos) seconds = std::max(seconds, hold.seconds);
    }
    return seconds;
}

bool HttpClient::OpenSession() {
    std::string error;
    _session = HttpSession::Open(error);
    // After a failure `_session` stays empty, so the next `Poll` that finds a request tries to
    // open it again.
    if (_session) return true;
    LogError("No request can be sent: {}", error);
    // They end at once, as they would without a network. Their completions may send more, for a later frame.
    const auto failed = std::exchange(_exchanges, {});
    for (const auto& exchange : failed) {
        if (!exchange->owner.IsAlive() || !exchange->completion) continue;
        exchange->completion({.result = HttpResult::ConnectionError, .error = error});
    }
    return false;
}

void HttpClient::Poll() {
    if (_exchanges.empty()) return;
    if (!_session && !OpenSession()) return;
    const Clock& clock = Clock::Current();

    for (const auto& exchange : _exchanges) {
        if (exchange->transfer) continue;
        const HttpTransfer& transfer = exchange->transfer.emplace(*_session, exchange->request);
        if (!clock.IsVirtual()) continue;
        // Under a virtual clock a new transfer is run to its end here, so the frame in which its
        // answer arrives depends on the holds and not on the speed of the network.
        for (_session->Advance(); !transfer.IsFinished(); _session->Advance()) _session->Wait();
    }
    _session->Advance();

    // Completions send further requests, so those that are due leave the list before any of them runs.
    std::vector<std::unique_ptr<Exchange>> due;
    for (auto& exchange : _exchanges) {
        if (exchange->IsDue(clock.RealTime())) due.push_back(std::move(exchange));
    }
    // Moving an exchange to `due` leaves a null pointer behind. These must go before the
    // completions run and before the next `Poll`, which uses every entry without a check.
    std::erase(_exchanges, nullptr);
    for (const auto& exchange : due) {
        const HttpResponse response = exchange->TakeResponse();
        // The owner is asked right before its own completion, because one that ran earlier in this
        // loop may have ended it.
        if (exchange->owner.IsAlive() && exchange->completion) exchange->completion(response);
    }
}

}  // namespace glacet
