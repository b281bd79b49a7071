/*
 * Turns a request record into JSON, into a flat list drawn from that JSON, and into text.
 * `ToString` maps the fields itself because it keeps the nulls.
 */
#include "server/protocol/NetJSonParam.h"

#include "platform/storage/Json.h"

namespace glacet {

std::optional<KeyedList<std::string>> NetJSonParam::GetData() const {
    return TryMap<KeyedList<std::string>>(GetJObject());
}

Json NetJSonParam::GetJObject() const {
    return ToJson(*this);
}

std::string NetJSonParam::ToString() const {
    Json object = Json::object();
    JsonMap map = JsonMap::Writing(object, JsonMap::Nulls::Write);
    // A writing map changes no member.
    const_cast<NetJSonParam*>(this)->MapJson(map);
    return DumpJson(object);
}

}  // namespace glacet
