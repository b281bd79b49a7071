/*
 * Packs a packet into a form POST with a 15-second limit, and turns the empty lists of a reply
 * into empty objects in a single scan.
 */
#include "server/net/Wire.h"

#include <algorithm>

namespace glacet {
namespace {

constexpr int kLongestUrlEncodedPacket = 256;
constexpr double kTimeOutSeconds = 15;

// False for UTF-8 continuation bytes, so counting gives characters, not bytes: "é" is C3 A9 and
// counts once.
bool StartsCharacter(unsigned char byte) {
    constexpr unsigned kMask = 0xC0;
    constexpr unsigned kContinuation = 0x80;
    return (byte & kMask) != kContinuation;
}

}  // namespace

HttpRequest MakePacketRequest(std::string url, const std::string& packet) {
    const FormFields fields{{"packet_param", packet}};
    HttpRequest request = std::ranges::count_if(packet, StartsCharacter) <= kLongestUrlEncodedPacket
                              ? HttpRequest::Form(HttpMethod::Post, std::move(url), fields)
                              : HttpRequest::MultipartForm(std::move(url), fields);
    request.timeOut = kTimeOutSeconds;
    return request;
}

std::string RewriteEmptyLists(std::string reply) {
    bool isInText = false;
    for (std::size_t at = 0; at < reply.size(); ++at) {
        // Steps over the escaped character, so that an escaped quote does not end the text.
        if (isInText && reply[at] == '\\') {
            ++at;
        } else if (reply[at] == '"') {
            isInText = !isInText;
        } else if (!isInText && reply[at] == '[' && reply[at + 1] == ']') {
            // {"a":[],"b":"[]"} becomes {"a":{},"b":"[]"}; the length is unchanged, so the scan
            // goes on in place.
            reply.replace(at, 2, "{}");
        }
    }
    return reply;
}

}  // namespace glacet
