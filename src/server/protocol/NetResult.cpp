/*
 * Parses the reply's text once and answers later questions from that object, which copies of the
 * result share. Lookups go from the whole reply to "return_data" and on to one member, passing
 * null along when a step fails.
 */
#include "server/protocol/NetResult.h"

#include "platform/storage/Json.h"

namespace glacet {

NetResult::NetResult(int idx, std::string endPoint, NetStatusType status, std::string data)
    : EndPoint(std::move(endPoint)), Status(status), Data(std::move(data)), Idx(idx) {
    // The parameter has been moved from by now, so the member is parsed.
    std::optional<Json> reply = ParseJson(Data);
    if (reply && reply->is_object()) _reply = std::make_shared<const Json>(std::move(*reply));
}

int NetResult::GetReturnCode() const {
    if (!_reply) return kUnreadable;
    const Json& code = JsonMember(*_reply, "return_code");
    // A code sent as text, such as "0", is unreadable and not a success.
    return code.is_number_integer() ? static_cast<int>(code.get<std::int64_t>()) : kUnreadable;
}

const Json* NetResult::ToJObject() const {
    if (!_reply) return nullptr;
    const Json& data = JsonMember(*_reply, "return_data");
    return data.is_object() ? &data : nullptr;
}

std::string NetResult::ErrorMessage() const {
    const Json* data = ToJObject();
    const std::string message = data ? JsonString(*data, "errmsg") : "";
    return message.empty() ? "The server's reply could not be used." : message;
}

const Json* NetResult::FindData(std::string_view key) const {
    const Json* data = ToJObject();
    if (!data) return nullptr;
    const auto member = data->find(std::string(key));
    return member == data->end() ? nullptr : &*member;
}

}  // namespace glacet
