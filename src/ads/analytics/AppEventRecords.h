/// An analytics event as it travels, and as it waits in the queue's file. What is absent is written as null.
#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace glacet {
class JsonMap;
}

namespace glacet::Ombrix::Analytics {

/// The service takes texts and numbers; of anything else only the key is sent.
using EventValue = std::variant<std::monostate, std::string, int, float, double, bool>;

struct EventParam {
    static constexpr int DecimalPlaceLimit = 6;

    EventParam() = default;
    /// A fraction is rounded to `DecimalPlaceLimit` places, halves to even.
    EventParam(std::string key, const EventValue& value);

    std::string Key;
    std::optional<std::string> StringValue;
    std::optional<double> NumericValue;

    void MapJson(JsonMap& map);
};

/// No list is not the same on the wire as an empty one.
using EventParams = std::optional<std::vector<EventParam>>;

/// The body of one request.
struct AppEventData {
    std::string EventName;
    std::optional<std::string> UserId;
    std::optional<std::string> PUserId;
    EventParams Params;

    void MapJson(JsonMap& map);
};

struct AppEventSend {
    int Index = 0;
    AppEventData EventData;

    /// The JSON text of the whole entry, and that of the request's body.
    [[nodiscard]] std::string ToString() const;
    [[nodiscard]] std::string ToByteEventParams() const;
    void MapJson(JsonMap& map);
};

/// Head first. Only a restored file can hold an empty entry.
using AppEventQueue = std::vector<std::optional<AppEventSend>>;

}  // namespace glacet::Ombrix::Analytics
