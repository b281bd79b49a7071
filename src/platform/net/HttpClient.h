/// Sends HTTP requests, and hands over their outcomes on the main thread at the start of a later frame.
///
/// Only http and https are spoken, and certificates are verified. On virtual time the clock stands still
/// while a request is out: the next frame makes the exchanges one by one, in the order sent, so that both the
/// server and the game see the same order on every run.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/anim/Routine.h"
#include "platform/core/Lifetime.h"
#include "platform/core/Random.h"
#include "platform/net/HttpRequest.h"

namespace glacet {

class HttpSession;

class HttpClient final : public Owner {
public:
    using Completion = std::function<void(const HttpResponse&)>;

    HttpClient();
    ~HttpClient();

    static HttpClient& Current();

    /// `completion` runs once, never inside this call. If `owner` has died by then it does not, though the
    /// server has still been asked.
    void Send(Lifetime owner, HttpRequest request, Completion completion);
    /// For a request whose outcome is of no interest.
    void Send(HttpRequest request) { Send({}, std::move(request), {}); }
    /// For a routine, with both arguments among its locals: `co_await client.Fetch(request, response);`
    Routine Fetch(const HttpRequest& request, HttpResponse& response);

    /// Whether an outcome is still to be handed over.
    [[nodiscard]] bool IsBusy() const { return !_exchanges.empty(); }

    /// A slow network, for tests: the replies to later requests whose URL holds `urlText` come `seconds`
    /// after they were asked for, or time out if that is too late. The server gets each request at once.
    void HoldReplies(std::string urlText, double seconds);
    /// The same for a random `share` (0 to 1) of all requests, each for up to `maxSeconds`.
    void HoldShareOfReplies(float share, double maxSeconds, std::uint64_t seed);
    /// Ends both for later requests.
    void StopHoldingReplies();

private:
    struct Exchange;
    struct Hold {
        std::string urlText;
        double seconds = 0;
    };

    double HoldFor(const std::string& url);
    /// False, with every exchange ended, where the HTTP module cannot be loaded.
    bool OpenSession();
    void Poll();

    std::unique_ptr<HttpSession> _session;
    std::vector<std::unique_ptr<Exchange>> _exchanges;
    std::vector<Hold> _holds;
    float _heldShare = 0;
    double _longestRandomHold = 0;
    Random _holdRandom{0};
};

}  // namespace glacet
