/*
 * Fills in requests of the common kinds; nothing is checked or sent here. Those with a body go
 * through one helper, which adds the content type by way of `SetHeader`. The two kinds without a
 * body set just the URL and, for a download, the file and a larger size limit.
 */
#include "platform/net/HttpRequest.h"

#include <algorithm>

#include <fmt/format.h>

namespace glacet {
namespace {

HttpRequest WithBody(HttpMethod method, std::string url, std::string type, std::string body) {
    HttpRequest request{.method = method, .url = std::move(url), .body = std::move(body)};
    request.SetHeader("Content-Type", std::move(type));
    return request;
}

// Values go into the body unescaped, so a boundary found inside one would end its part early. If a
// value holds "GlacetFormBoundary00000000", the next number is tried, and
// "GlacetFormBoundary00000001" is returned. The same fields give the same boundary on every run.
std::string BoundaryAbsentFrom(const FormFields& fields) {
    for (int number = 0;; ++number) {
        std::string boundary = fmt::format("GlacetFormBoundary{:08}", number);
        const auto holdsIt = [&](const auto& field) {
            return field.second.find(boundary) != std::string::npos;
        };
        if (std::ranges::none_of(fields, holdsIt)) return boundary;
    }
}

}  // namespace

HttpRequest HttpRequest::Get(std::string url) {
    return {.url = std::move(url)};
}

HttpRequest HttpRequest::Download(std::string url, std::filesystem::path file) {
    return {.url = std::move(url), .sizeLimit = kDownloadSizeLimit, .downloadFile = std::move(file)};
}

HttpRequest HttpRequest::Form(HttpMethod method, std::string url, const FormFields& fields) {
    return WithBody(method, std::move(url), "application/x-www-form-urlencoded", EncodeForm(fields));
}

HttpRequest HttpRequest::MultipartForm(std::string url, const FormFields& fields) {
    const std::string boundary = BoundaryAbsentFrom(fields);
    std::string body;
    for (const auto& [name, value] : fields) {
        // Encoding turns a quote in the name into %22, so that it cannot close the quoted text.
        body += fmt::format("--{}\r\nContent-Disposition: form-data; name=\"{}\"\r\n\r\n{}\r\n", boundary,
                            PercentEncode(name), value);
    }
    body += fmt::format("--{}--\r\n", boundary);
    return WithBody(HttpMethod::Post, std::move(url), "multipart/form-data; boundary=" + boundary,
                    std::move(body));
}

HttpRequest HttpRequest::WithJson(HttpMethod method, std::string url, std::string json) {
    return WithBody(method, std::move(url), "application/json", std::move(json));
}

void HttpRequest::SetHeader(std::string name, std::string value) {
    // The comparison is exact: "content-type" stays beside "Content-Type".
    std::erase_if(headers, [&](const auto& header) { return header.first == name; });
    headers.emplace_back(std::move(name), std::move(value));
}

}  // namespace glacet
