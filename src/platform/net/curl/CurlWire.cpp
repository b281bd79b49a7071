/// libcurl's multi interface behind `HttpWire`, built as the HTTP module.
#include <algorithm>
#include <cmath>
#include <vector>

#include <curl/curl.h>

#include "platform/net/HttpWire.h"

namespace glacet {
namespace {

constexpr long kMaxRedirects = 5;
// Limits the connecting as well as a stall in the middle of a transfer.
constexpr long kSecondsOfSilenceAllowed = 60;
constexpr double kLongestTimeOut = 24 * 60 * 60;
constexpr int kLongestWaitMilliseconds = 1000;
constexpr const char* kSchemes = "http,https";

// libcurl's own parser finds the host, so that this agrees with where the request will go. A host
// such as "127.example.com" has letters and does not count, nor does a URL that cannot be parsed.
bool IsLoopback(const std::string& url) {
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parts(curl_url(), curl_url_cleanup);
    char* text = nullptr;
    curl_url_set(parts.get(), CURLUPART_URL, url.c_str(), 0);
    if (curl_url_get(parts.get(), CURLUPART_HOST, &text, 0) != CURLUE_OK) return false;
    const std::string host = text;
    curl_free(text);
    return host == "localhost" || host == "[::1]" ||
           (host.starts_with("127.") && host.find_first_not_of("0123456789.") == std::string::npos);
}

class CurlTransfer final : public WireTransfer {
public:
    CurlTransfer(CURLM* multi, const HttpRequest& request, WireReceiver receive)
        : _multi(multi), _request(request), _receive(std::move(receive)) {
        CURL* easy = _easy.get();
        curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
        // The multi handle reports only easy handles, so `Advance` finds the transfer again
        // through this pointer. The transfer must therefore stay at one address.
        curl_easy_setopt(easy, CURLOPT_PRIVATE, this);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Receive);
        // Keeps libcurl from using signals for its timeouts, which do not go well with threads.
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        if (IsLoopback(request.url)) curl_easy_setopt(easy, CURLOPT_PROXY, "");
        SetLimits();
        SetMessage();
        // No message would ever come for a handle that was not added, so the transfer ends here,
        // before `Start` returns.
        if (curl_multi_add_handle(_multi, easy) != CURLM_OK) Finish(CURLE_FAILED_INIT);
    }

    // Runs before the members go: an easy handle must leave the multi handle before it is cleaned
    // up.
    ~CurlTransfer() override { curl_multi_remove_handle(_multi, _easy.get()); }

    void Finish(CURLcode code) {
        long status = 0;
        // Stays 0 without a response, but a transfer that broke off after the headers has both a
        // status and a failure.
        curl_easy_getinfo(_easy.get(), CURLINFO_RESPONSE_CODE, &status);
        WireOutcome::Kind kind = WireOutcome::Kind::Failed;
        if (code == CURLE_OK) kind = WireOutcome::Kind::Complete;
        if (code == CURLE_WRITE_ERROR) kind = WireOutcome::Kind::Refused;
        if (code == CURLE_OPERATION_TIMEDOUT) kind = WireOutcome::Kind::TimedOut;
        outcome = {.kind = kind, .status = static_cast<int>(status), .error = curl_easy_strerror(code)};
    }

private:
    // libcurl always passes 1 as the first size, so the second is the number of bytes. Returning
    // another number makes it stop with `CURLE_WRITE_ERROR`, which `Finish` reports as refused.
    static size_t Receive(char* data, size_t, size_t size, void* transfer) {
        return static_cast<CurlTransfer*>(transfer)->_receive({data, size}) ? size : 0;
    }

    void SetLimits() {
        CURL* easy = _easy.get();
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, kSchemes);
        curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, kSchemes);
        // Only a plain GET is followed elsewhere: a body or a header may hold what is meant for this server
        // alone.
        const auto isHarmless = [](const auto& header) { return header.first == "Content-Type"; };
        // A header such as "Authorization" turns following off, and a 302 then comes back as a
        // complete reply with that status.
        const bool isPlain = _request.method == HttpMethod::Get && _request.body.empty() &&
                             std::ranges::all_of(_request.headers, isHarmless);
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, isPlain ? 1L : 0L);
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMaxRedirects);

        const double seconds = std::clamp(_request.timeOut, 0.0, kLongestTimeOut);
        // Rounded up, because 0 means no limit to libcurl: 0.0004 seconds becomes 1 millisecond. A
        // negative time-out is clamped to 0 and so has no limit either.
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, std::lround(std::ceil(seconds * 1000)));
        curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, kSecondsOfSilenceAllowed);
        // Less than one byte a second for the whole period ends the transfer as timed out, even
        // where the request sets no time-out.
        curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
        curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, kSecondsOfSilenceAllowed);
    }

    void SetMessage() {
        CURL* easy = _easy.get();
        if (_request.method != HttpMethod::Get || !_request.body.empty()) {
            // The size is given because the body may hold zero bytes, at which libcurl would
            // otherwise stop. The body itself is not copied; libcurl reads it from the request.
            curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE,
                             static_cast<curl_off_t>(_request.body.size()));
            curl_easy_setopt(easy, CURLOPT_POSTFIELDS, _request.body.data());
        }
        if (_request.method != HttpMethod::Post) {
            // Replaces just the word in the request line. A PUT, or a GET with a body, is
            // otherwise sent the way libcurl sends a POST.
            curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, _request.method == HttpMethod::Put ? "PUT" : "GET");
        }

        // Left to itself, libcurl would spend a round trip on asking leave to send a large body.
        _headers.reset(curl_slist_append(nullptr, "Expect:"));
        for (const auto& [name, value] : _request.headers) {
            // To libcurl "Name:" means leaving the header out, and "Name;" means sending it
            // without a value.
            const std::string line = value.empty() ? name + ';' : name + ": " + value;
            // The list already has an entry, so its head stays the same and the result need not be
            // stored.
            curl_slist_append(_headers.get(), line.c_str());
        }
        curl_easy_setopt(easy, CURLOPT_HTTPHEADER, _headers.get());
    }

    CURLM* _multi;
    const HttpRequest& _request;
    WireReceiver _receive;
    // libcurl keeps a pointer to this list. Declared before the easy handle, it is freed after it.
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> _headers{nullptr, curl_slist_free_all};
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> _easy{curl_easy_init(), curl_easy_cleanup};
};

class CurlWire final : public HttpWire {
public:
    CurlWire() : _multi(StartCurl()) {}
    ~CurlWire() override { curl_multi_cleanup(_multi); }

    std::unique_ptr<WireTransfer> Start(const HttpRequest& request, WireReceiver receive) override {
        return std::make_unique<CurlTransfer>(_multi, request, std::move(receive));
    }

    void Advance() override {
        int count = 0;
        curl_multi_perform(_multi, &count);
        // `Finish` only records the outcome. The handle stays attached until the transfer is
        // destroyed, so the message remains valid while it is read.
        while (const CURLMsg* message = curl_multi_info_read(_multi, &count)) {
            void* transfer = nullptr;
            curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
            static_cast<CurlTransfer*>(transfer)->Finish(message->data.result);
        }
    }

    // Returns early when a connection stirs or a libcurl timer is due, and after a second at the
    // latest.
    void Wait() override { curl_multi_poll(_multi, nullptr, 0, kLongestWaitMilliseconds, nullptr); }

private:
    static CURLM* StartCurl() {
        // Once for the process: the TLS library does not take kindly to being started again.
        [[maybe_unused]] static const CURLcode kStarted = curl_global_init(CURL_GLOBAL_DEFAULT);
        return curl_multi_init();
    }

    CURLM* _multi;
};

}  // namespace

// The caller owns the wire; `HttpSession::Open` puts it into a `unique_ptr`.
HttpWire* GlacetOpenHttpWire() {
    return new CurlWire();
}

}  // namespace glacet
