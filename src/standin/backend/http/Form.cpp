/*
 * Gathers the named values of a request from its query and its form body into one set of fields.
 * The query is always decoded, and the content type decides whether and how the body is. The text
 * is cut up as views and copied only when a field is stored, so the source must outlive the
 * cutting.
 */
#include "standin/backend/http/Form.h"

#include <algorithm>

#include <microhttpd.h>

#include "standin/backend/http/Wire.h"

namespace glacet::standin::backend {
namespace {

std::string Unescape(std::string_view escaped) {
    std::string text(escaped);
    // Plus signs must be replaced before the escapes are decoded, or an escaped plus would be lost
    // too: "a+b%2Bc" gives "a b+c".
    std::ranges::replace(text, '+', ' ');
    // The decoding is done in place and returns the new length, so the leftover tail has to be cut
    // off.
    text.resize(MHD_http_unescape(text.data()));
    return text;
}

/// The value that follows `name` in a header such as `form-data; name="field"`.
std::string_view Parameter(std::string_view header, std::string_view name) {
    for (std::string_view item : Split(header, ";")) {
        // An item of nothing but spaces yields npos, which the minimum turns into the item's whole
        // length.
        item.remove_prefix(std::min(item.find_first_not_of(' '), item.size()));
        // The match is at the start of the item, so "name=" does not pick up a "filename="
        // parameter.
        if (!item.starts_with(name)) continue;
        const auto unquoted = Split(item.substr(name.size()), "\"");
        if (!unquoted.empty()) return unquoted.front();
    }
    return {};
}

Request::Fields DecodeMultipart(std::string_view body, std::string_view boundary) {
    constexpr std::string_view kLineEnd = "\r\n";
    constexpr std::string_view kBlankLine = "\r\n\r\n";

    Request::Fields fields;
    // The first boundary has no line break before it. Adding one lets a single separator match
    // them all, and keeps the break before a boundary out of the value.
    const std::string padded = std::string(kLineEnd).append(body);
    for (const std::string_view section : Split(padded, std::string("\r\n--").append(boundary))) {
        const std::size_t headersEnd = section.find(kBlankLine);
        // The text after the closing boundary has no blank line, and so is skipped here.
        if (headersEnd == std::string_view::npos) continue;
        for (const std::string_view header : Split(section.substr(0, headersEnd), kLineEnd)) {
            const std::string_view name = Parameter(header, "name=");
            if (!name.empty()) fields.emplace(name, section.substr(headersEnd + kBlankLine.size()));
        }
    }
    return fields;
}

}  // namespace

Request::Fields DecodePairs(std::string_view text) {
    Request::Fields fields;
    for (const std::string_view pair : Split(text, "&")) {
        // Only the first equals sign divides the pair, so "a=b=c" gives "a" the value "b=c".
        // Escapes are decoded after the division, so an escaped "&" or "=" stays in the text.
        const std::size_t equals = pair.find('=');
        if (equals == std::string_view::npos) continue;
        fields.emplace(Unescape(pair.substr(0, equals)), Unescape(pair.substr(equals + 1)));
    }
    return fields;
}

Request::Fields DecodeFields(const Request& request) {
    Request::Fields fields = DecodePairs(request.query);
    const std::string type = request.Header("content-type");
    if (type.starts_with("application/x-www-form-urlencoded")) fields.merge(DecodePairs(request.body));
    if (type.starts_with("multipart/form-data")) {
        fields.merge(DecodeMultipart(request.body, Parameter(type, "boundary=")));
    }
    return fields;
}

}  // namespace glacet::standin::backend
