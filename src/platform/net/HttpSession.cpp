#include "platform/net/HttpSession.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

namespace glacet {
namespace {

constexpr long kMaxRedirects = 5;
constexpr long kSecondsOfSilenceAllowed = 60;
constexpr double kLongestTimeOut = 24 * 60 * 60;
constexpr int kLongestWaitMilliseconds = 1000;
constexpr const char* kSchemes = "http,https";
constexpr const char* kNotStored = "The download could not be stored";

CURLM* StartCurl() {
    // Once for the process: the TLS library does not take kindly to being started again.
    [[maybe_unused]] static const CURLcode kStarted = curl_global_init(CURL_GLOBAL_DEFAULT);
    return curl_multi_init();
}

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

bool HasControlCharacter(std::string_view text) {
    return std::ranges::any_of(text, [](unsigned char c) { return c < ' '; });
}

bool IsSendable(const HttpRequest& request) {
    const auto breaksLine = [](const auto& header) {
        return HasControlCharacter(header.first + header.second);
    };
    return IsWebUrl(request.url) && !HasControlCharacter(request.url) &&
           std::ranges::none_of(request.headers, breaksLine);
}

bool IsSuccessStatus(long status) {
    return status / 100 == 2;
}

}  // namespace

HttpSession::HttpSession() : _multi(StartCurl()) {}

HttpSession::~HttpSession() {
    curl_multi_cleanup(_multi);
}

void HttpSession::Advance() {
    int count = 0;
    curl_multi_perform(_multi, &count);
    while (const CURLMsg* message = curl_multi_info_read(_multi, &count)) {
        void* transfer = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        static_cast<HttpTransfer*>(transfer)->Finish(message->data.result);
    }
}

void HttpSession::Wait() {
    curl_multi_poll(_multi, nullptr, 0, kLongestWaitMilliseconds, nullptr);
}

HttpTransfer::HttpTransfer(HttpSession& session, const HttpRequest& request)
    : _session(session), _request(request) {
    if (!IsSendable(request)) {
        Fail(HttpResult::ConnectionError, "Not a well-formed http or https request");
        return;
    }
    if (!request.downloadFile.empty()) _download.emplace(request.downloadFile);
    CURL* easy = _easy.get();
    curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(easy, CURLOPT_PRIVATE, this);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Receive);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    if (IsLoopback(request.url)) curl_easy_setopt(easy, CURLOPT_PROXY, "");
    SetLimits();
    SetMessage();
    if (curl_multi_add_handle(session._multi, easy) != CURLM_OK) Finish(CURLE_FAILED_INIT);
}

HttpTransfer::~HttpTransfer() {
    curl_multi_remove_handle(_session._multi, _easy.get());
}

void HttpTransfer::SetLimits() {
    CURL* easy = _easy.get();
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, kSchemes);
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, kSchemes);
    // Only a plain GET is followed elsewhere: a body or a header may hold what is meant for this server
    // alone.
    const auto isHarmless = [](const auto& header) { return header.first == "Content-Type"; };
    const bool isPlain = _request.method == HttpMethod::Get && _request.body.empty() &&
                         std::ranges::all_of(_request.headers, isHarmless);
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, isPlain ? 1L : 0L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMaxRedirects);

    const double seconds = std::clamp(_request.timeOut, 0.0, kLongestTimeOut);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, std::lround(std::ceil(seconds * 1000)));
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, kSecondsOfSilenceAllowed);
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, kSecondsOfSilenceAllowed);
}

void HttpTransfer::SetMessage() {
    CURL* easy = _easy.get();
    if (_request.method != HttpMethod::Get || !_request.body.empty()) {
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(_request.body.size()));
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, _request.body.data());
    }
    if (_request.method != HttpMethod::Post) {
        curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, _request.method == HttpMethod::Put ? "PUT" : "GET");
    }

    // Left to itself, libcurl would spend a round trip on asking leave to send a large body.
    _headers.reset(curl_slist_append(nullptr, "Expect:"));
    for (const auto& [name, value] : _request.headers) {
        const std::string line = value.empty() ? name + ';' : name + ": " + value;
        curl_slist_append(_headers.get(), line.c_str());
    }
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, _headers.get());
}

size_t HttpTransfer::Receive(char* data, size_t, size_t size, void* transfer) {
    auto& self = *static_cast<HttpTransfer*>(transfer);
    self._received += size;
    if (self._received > self._request.sizeLimit) return 0;
    if (self._download) return self._download->Append({data, size}) ? size : 0;
    self._response.body.append(data, size);
    return size;
}

void HttpTransfer::Finish(CURLcode code) {
    long status = 0;
    curl_easy_getinfo(_easy.get(), CURLINFO_RESPONSE_CODE, &status);
    _response.status = static_cast<int>(status);
    _response.result = HttpResult::Success;
    _isFinished = true;

    if (code != CURLE_OK) _response.body.clear();
    if (code == CURLE_WRITE_ERROR) {
        Fail(HttpResult::DataProcessingError,
             _received > _request.sizeLimit ? "The reply is too large" : kNotStored);
    } else if (code != CURLE_OK) {
        Fail(code == CURLE_OPERATION_TIMEDOUT ? HttpResult::TimedOut : HttpResult::ConnectionError,
             curl_easy_strerror(code));
    } else if (!IsSuccessStatus(status)) {
        Fail(HttpResult::ProtocolError, fmt::format("HTTP status {}", status));
    }
}

void HttpTransfer::Fail(HttpResult result, std::string error) {
    _response.result = result;
    _response.error = std::move(error);
    _download.reset();
    _isFinished = true;
}

HttpResponse HttpTransfer::TakeResponse() {
    if (_download && !_download->Commit()) Fail(HttpResult::DataProcessingError, kNotStored);
    return std::move(_response);
}

}  // namespace glacet
