/// What is asked of a web server, and how that ended. `HttpClient` does the asking.
#pragma once

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "platform/net/Url.h"

namespace glacet {

enum class HttpMethod { Get, Post, Put };

struct HttpRequest {
    static constexpr double kDefaultTimeOut = 30;
    static constexpr size_t kReplySizeLimit = size_t{16} << 20;
    static constexpr size_t kDownloadSizeLimit = size_t{128} << 20;

    static HttpRequest Get(std::string url);
    /// A GET whose reply goes to `file`, which appears, with its folder, only when all of it has arrived.
    static HttpRequest Download(std::string url, std::filesystem::path file);
    /// The fields as the body. Any method can carry them.
    static HttpRequest Form(HttpMethod method, std::string url, const FormFields& fields);
    static HttpRequest MultipartForm(std::string url, const FormFields& fields);
    /// With the "Content-Type" "application/json".
    static HttpRequest WithJson(HttpMethod method, std::string url, std::string json);

    /// Replaces a header of the same spelling.
    void SetHeader(std::string name, std::string value);

    HttpMethod method = HttpMethod::Get;
    std::string url;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    /// Seconds for the whole exchange. With 0 it goes on for as long as data keeps coming.
    double timeOut = kDefaultTimeOut;
    size_t sizeLimit = kReplySizeLimit;
    std::filesystem::path downloadFile;
};

enum class HttpResult {
    /// The whole reply came, with a status of 2xx.
    Success,
    /// The request was refused here, or no server answered it in full.
    ConnectionError,
    TimedOut,
    /// The server answered with another status.
    ProtocolError,
    /// The reply was too large, or could not be stored.
    DataProcessingError,
};

struct HttpResponse {
    [[nodiscard]] bool IsSuccess() const { return result == HttpResult::Success; }

    HttpResult result = HttpResult::ConnectionError;
    /// 0 when no server answered.
    int status = 0;
    /// Also that of a `ProtocolError`; empty for a download.
    std::string body;
    /// What went wrong. It holds nothing of the request, so it may be logged.
    std::string error;
};

}  // namespace glacet
