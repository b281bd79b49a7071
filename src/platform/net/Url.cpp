/*
 * Builds addresses and form text by plain string work, without parsing or validating a URL as a
 * whole. Queries and URL-encoded forms share one encoder, so a space becomes %20 in both.
 */
#include "platform/net/Url.h"

#include <algorithm>
#include <cctype>

#include <fmt/format.h>

namespace glacet {
namespace {

bool IsUnreserved(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_' || c == '~';
}

// Only the URL is lowered, so the prefix must be in lower case already. A URL shorter than the
// prefix does not match.
bool HasScheme(std::string_view url, std::string_view lowerCasePrefix) {
    return std::ranges::equal(url.substr(0, lowerCasePrefix.size()), lowerCasePrefix,
                              [](unsigned char a, char b) { return std::tolower(a) == b; });
}

}  // namespace

std::string PercentEncode(std::string_view text) {
    std::string encoded;
    for (const char c : text) {
        if (IsUnreserved(c)) {
            encoded += c;
        } else {
            // Unsigned, so that a byte above 0x7F gives two digits and no minus sign: "é" in UTF-8
            // becomes "%C3%A9".
            encoded += fmt::format("%{:02X}", static_cast<unsigned char>(c));
        }
    }
    return encoded;
}

std::string EncodeForm(const FormFields& fields) {
    std::string form;
    for (const auto& [name, value] : fields) {
        if (!form.empty()) form += '&';
        form += PercentEncode(name) + '=' + PercentEncode(value);
    }
    return form;
}

std::string WithQuery(std::string_view url, const FormFields& fields) {
    if (fields.empty()) return std::string(url);
    const std::string_view address = url.substr(0, url.find('#'));
    const char separator = address.find('?') == std::string_view::npos ? '?' : '&';
    return fmt::format("{}{}{}{}", address, separator, EncodeForm(fields), url.substr(address.size()));
}

std::string JoinUrl(std::string_view server, std::string_view path) {
    if (server.empty()) return {};
    const std::string_view scheme = server.find("://") == std::string_view::npos ? "https://" : "";
    if (path.empty()) return fmt::format("{}{}", scheme, server);
    if (server.ends_with('/')) server.remove_suffix(1);
    if (path.starts_with('/')) path.remove_prefix(1);
    return fmt::format("{}{}/{}", scheme, server, path);
}

bool IsWebUrl(std::string_view url) {
    return HasScheme(url, "http://") || HasScheme(url, "https://");
}

}  // namespace glacet
