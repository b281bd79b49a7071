/*
 * Builds the parameters of an event and maps its records to JSON. ToString covers a whole queue
 * entry with its index, ToByteEventParams only the event inside it.
 */
#include "ads/analytics/AppEventRecords.h"

#include <cmath>

#include "platform/storage/Json.h"
#include "platform/storage/JsonMap.h"

namespace glacet::Ombrix::Analytics {
namespace {

double Rounded(double value) {
    // With six places, 0.12345678 is scaled to 123456.78, rounded to 123457 and divided back to
    // 0.123457.
    const double scale = std::pow(10.0, EventParam::DecimalPlaceLimit);
    const double rounded = std::nearbyint(value * scale) / scale;
    // Scaling can overflow: 1e305 times a million is infinite, and the value is then kept
    // unrounded.
    return std::isfinite(rounded) ? rounded : value;
}

}  // namespace

// At most one of these tests matches. A bool or an empty value matches none, which leaves both
// fields null.
EventParam::EventParam(std::string key, const EventValue& value) : Key(std::move(key)) {
    if (const auto* text = std::get_if<std::string>(&value)) StringValue = *text;
    if (const auto* number = std::get_if<int>(&value)) NumericValue = *number;
    if (const auto* number = std::get_if<float>(&value)) NumericValue = Rounded(*number);
    if (const auto* number = std::get_if<double>(&value)) NumericValue = Rounded(*number);
}

void EventParam::MapJson(JsonMap& map) {
    map.KeepNulls();
    map("key", Key)("string_value", StringValue)("numeric_value", NumericValue);
}

void AppEventData::MapJson(JsonMap& map) {
    map.KeepNulls();
    map("ev_name", EventName)("user_id", UserId)("p_user_id", PUserId)("params", Params);
}

std::string AppEventSend::ToString() const {
    return DumpJson(ToJson(*this));
}

std::string AppEventSend::ToByteEventParams() const {
    return DumpJson(ToJson(EventData));
}

void AppEventSend::MapJson(JsonMap& map) {
    map.KeepNulls();
    // The file has the parameters twice. Those inside the event are the ones that count.
    EventParams repeated = EventData.Params;
    // Mapping a copy keeps the outer list, when read, from overwriting the event's own.
    map("Index", Index)("EventData", EventData)("EventParam", repeated);
}

}  // namespace glacet::Ombrix::Analytics
