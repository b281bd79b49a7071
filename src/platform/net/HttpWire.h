/// What the HTTP module does on the wire: the whole of the client that knows libcurl. The module is loaded
/// from beside the programs when the first request goes out, so that no start pays for libcurl and the TLS,
/// Kerberos, LDAP and SSH libraries that it brings, and it stays loaded: its TLS library cannot be started
/// twice.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/net/HttpRequest.h"

namespace glacet {

struct WireOutcome {
    enum class Kind {
        /// The whole reply came, whatever its status.
        Complete,
        /// The receiver would take no more.
        Refused,
        TimedOut,
        Failed,
    };

    Kind kind = Kind::Failed;
    /// 0 when no server answered.
    int status = 0;
    /// As libcurl words it; it holds nothing of the request.
    std::string error;
};

/// Takes each piece of the reply's body as it comes, and returns false to stop the transfer.
using WireReceiver = std::function<bool(std::string_view)>;

/// One exchange, which the wire ends by setting its outcome.
class WireTransfer {
public:
    WireTransfer() = default;
    WireTransfer(const WireTransfer&) = delete;
    WireTransfer& operator=(const WireTransfer&) = delete;
    virtual ~WireTransfer() = default;

    std::optional<WireOutcome> outcome;
};

/// Keeps connections open between its transfers, and must outlive them.
class HttpWire {
public:
    HttpWire() = default;
    HttpWire(const HttpWire&) = delete;
    HttpWire& operator=(const HttpWire&) = delete;
    virtual ~HttpWire() = default;

    /// A request that the caller has checked. It and `receive` must outlive the transfer.
    virtual std::unique_ptr<WireTransfer> Start(const HttpRequest& request, WireReceiver receive) = 0;
    /// Moves every transfer on as far as it goes without waiting.
    virtual void Advance() = 0;
    /// Sleeps until `Advance` has something to do.
    virtual void Wait() = 0;
};

/// The module's one entry point.
extern "C" [[gnu::visibility("default")]] HttpWire* GlacetOpenHttpWire();

}  // namespace glacet
