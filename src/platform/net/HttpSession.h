/// The client's side of the exchanges on the wire: it checks each request before the HTTP module sends it,
/// and keeps the size limit and the download's file. A session keeps connections open between its transfers,
/// and must outlive them.
#pragma once

#include <future>
#include <memory>
#include <optional>
#include <string>

#include "platform/net/HttpRequest.h"
#include "platform/net/HttpWire.h"
#include "platform/storage/Files.h"

namespace glacet {

class HttpSession {
public:
    /// As libcurl words a transfer that ran out of time, for one that the client gave up on itself.
    static constexpr const char* kTimedOut = "Timeout was reached";

    /// Null, with the reason in `error`, where the HTTP module cannot be loaded.
    static std::unique_ptr<HttpSession> Open(std::string& error);
    /// Loads the HTTP module on a thread of its own, so that the first request does not wait for it. The
    /// future must be waited for before the process ends: a library that is still starting as its globals
    /// are torn down crashes.
    [[nodiscard]] static std::future<void> LoadAhead();

    explicit HttpSession(std::unique_ptr<HttpWire> wire) : _wire(std::move(wire)) {}

    /// Moves every transfer on as far as it goes without waiting.
    void Advance() { _wire->Advance(); }
    /// Sleeps until `Advance` has something to do.
    void Wait() { _wire->Wait(); }

private:
    friend class HttpTransfer;
    std::unique_ptr<HttpWire> _wire;
};

class HttpTransfer {
public:
    /// `request` must outlive the transfer.
    HttpTransfer(HttpSession& session, const HttpRequest& request);
    HttpTransfer(const HttpTransfer&) = delete;
    HttpTransfer& operator=(const HttpTransfer&) = delete;
    ~HttpTransfer();

    [[nodiscard]] bool IsFinished() const { return _isRefused || _wire->outcome.has_value(); }
    /// Once finished. Only now does a download take its name.
    HttpResponse TakeResponse();

private:
    bool Receive(std::string_view data);
    void Finish(const WireOutcome& outcome);
    void Fail(HttpResult result, std::string error);

    const HttpRequest& _request;
    std::optional<Files::Draft> _download;
    size_t _received = 0;
    HttpResponse _response;
    bool _isRefused = false;
    /// Last, so that the wire lets go of it before the rest goes.
    std::unique_ptr<WireTransfer> _wire;
};

}  // namespace glacet
