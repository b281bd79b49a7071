/*
 * Loads the HTTP module on demand and runs single exchanges over it. A transfer checks its request
 * and starts it on the session's wire, which passes each piece of the body to `Receive`, to be
 * kept in memory or in a download's draft. Once the wire has set an outcome, `TakeResponse` turns
 * it into a response, and commits the draft if nothing failed.
 */
#include "platform/net/HttpSession.h"

#include <algorithm>
#include <future>
#include <mutex>

#include <dlfcn.h>
#include <fmt/format.h>

#include "platform/core/Runtime.h"

namespace glacet {
namespace {

constexpr const char* kNotStored = "The download could not be stored";

bool HasControlCharacter(std::string_view text) {
    // Unsigned, since the bytes of non-ASCII UTF-8 text would be negative as a signed char and
    // count as control characters.
    return std::ranges::any_of(text, [](unsigned char c) { return c < ' '; });
}

bool IsSendable(const HttpRequest& request) {
    const auto breaksLine = [](const auto& header) {
        return HasControlCharacter(header.first + header.second);
    };
    return IsWebUrl(request.url) && !HasControlCharacter(request.url) &&
           std::ranges::none_of(request.headers, breaksLine);
}

bool IsSuccessStatus(int status) {
    return status / 100 == 2;
}

}  // namespace

std::unique_ptr<HttpSession> HttpSession::Open(std::string& error) {
    // Never closed: libcurl's TLS library would not start again.
    static std::mutex mutex;
    static decltype(&GlacetOpenHttpWire) entry = nullptr;
    // `LoadAhead` gets here from another thread. Only an entry that was found is kept, so a failed
    // load is tried again at the next call.
    const std::scoped_lock lock(mutex);
    if (!entry) {
        const auto library = DefaultAssetsDir().parent_path() / "glacet_http.so";
        void* handle = dlopen(library.c_str(), RTLD_LAZY | RTLD_LOCAL);
        entry = handle ? reinterpret_cast<decltype(entry)>(dlsym(handle, "GlacetOpenHttpWire")) : nullptr;
        if (!entry) {
            // Read before `dlclose`, which may replace the message.
            error = dlerror();
            if (handle) dlclose(handle);
            return nullptr;
        }
    }
    return std::make_unique<HttpSession>(std::unique_ptr<HttpWire>(entry()));
}

std::future<void> HttpSession::LoadAhead() {
    // The first wire starts libcurl and its TLS library too, so one is made and dropped. A module that
    // cannot be loaded is reported by the first request's own attempt.
    return std::async(std::launch::async, [] {
        std::string ignored;
        Open(ignored);
    });
}

HttpTransfer::HttpTransfer(HttpSession& session, const HttpRequest& request) : _request(request) {
    if (!IsSendable(request)) {
        Fail(HttpResult::ConnectionError, "Not a well-formed http or https request");
        // There is no wire transfer now, and `IsFinished` must not look for one.
        _isRefused = true;
        return;
    }
    // Made before the start, since `Receive` picks its target by it.
    if (!request.downloadFile.empty()) _download.emplace(request.downloadFile);
    _wire = session._wire->Start(request, [this](std::string_view data) { return Receive(data); });
}

HttpTransfer::~HttpTransfer() = default;

bool HttpTransfer::Receive(std::string_view data) {
    // Counted before the check: with a limit of 10, pieces of 6 and 4 pass, and one more byte is
    // refused. The count then stays above the limit, which is how `Finish` tells a reply that is
    // too large from a failed write.
    _received += data.size();
    if (_received > _request.sizeLimit) return false;
    if (_download) return _download->Append(data);
    _response.body.append(data);
    return true;
}

void HttpTransfer::Finish(const WireOutcome& outcome) {
    _response.status = outcome.status;
    _response.result = HttpResult::Success;
    using enum WireOutcome::Kind;
    if (outcome.kind != Complete) _response.body.clear();
    if (outcome.kind == Refused) {
        Fail(HttpResult::DataProcessingError,
             _received > _request.sizeLimit ? "The reply is too large" : kNotStored);
    } else if (outcome.kind != Complete) {
        Fail(outcome.kind == TimedOut ? HttpResult::TimedOut : HttpResult::ConnectionError, outcome.error);
    } else if (!IsSuccessStatus(outcome.status)) {
        Fail(HttpResult::ProtocolError, fmt::format("HTTP status {}", outcome.status));
    }
}

void HttpTransfer::Fail(HttpResult result, std::string error) {
    _response.result = result;
    _response.error = std::move(error);
    // Without its draft, a failed download is never committed.
    _download.reset();
}

HttpResponse HttpTransfer::TakeResponse() {
    // The outcome comes first, because a failure drops the draft that would be committed next. A
    // refused request has no wire, and returns what the constructor stored.
    if (_wire && _wire->outcome) Finish(*_wire->outcome);
    if (_download && !_download->Commit()) Fail(HttpResult::DataProcessingError, kNotStored);
    return std::move(_response);
}

}  // namespace glacet
