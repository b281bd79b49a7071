/// The exchanges on the wire, which is all of the client that knows libcurl. A session keeps connections open
/// between its transfers, and must outlive them.
#pragma once

#include <memory>
#include <optional>

#include <curl/curl.h>

#include "platform/net/HttpRequest.h"
#include "platform/storage/Files.h"

namespace glacet {

class HttpSession {
public:
    HttpSession();
    HttpSession(const HttpSession&) = delete;
    HttpSession& operator=(const HttpSession&) = delete;
    ~HttpSession();

    /// Moves every transfer on as far as it goes without waiting.
    void Advance();
    /// Sleeps until `Advance` has something to do.
    void Wait();

private:
    friend class HttpTransfer;
    CURLM* _multi;
};

class HttpTransfer {
public:
    /// `request` must outlive the transfer.
    HttpTransfer(HttpSession& session, const HttpRequest& request);
    HttpTransfer(const HttpTransfer&) = delete;
    HttpTransfer& operator=(const HttpTransfer&) = delete;
    ~HttpTransfer();

    [[nodiscard]] bool IsFinished() const { return _isFinished; }
    /// Once finished. Only now does a download take its name.
    HttpResponse TakeResponse();

private:
    friend class HttpSession;

    static size_t Receive(char* data, size_t, size_t size, void* transfer);

    void SetLimits();
    void SetMessage();
    void Finish(CURLcode code);
    void Fail(HttpResult result, std::string error);

    HttpSession& _session;
    const HttpRequest& _request;
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> _headers{nullptr, curl_slist_free_all};
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> _easy{curl_easy_init(), curl_easy_cleanup};
    std::optional<Files::Draft> _download;
    size_t _received = 0;
    HttpResponse _response;
    bool _isFinished = false;
};

}  // namespace glacet
