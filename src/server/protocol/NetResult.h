/// One reply of the game server, known to its users as `NetMgr::Result`. Whatever the text holds, reading it
/// never fails: what cannot be read is reported as missing.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/storage/JsonMap.h"

namespace glacet {

enum class NetStatusType { OK, FAIL, TIMEOUT };

class NetResult {
public:
    static constexpr int kSuccess = 0;
    static constexpr int kUnreadable = -1;

    NetResult(int idx, std::string endPoint, NetStatusType status, std::string data);

    /// `kUnreadable` unless the reply is an object with an integer "return_code".
    [[nodiscard]] int GetReturnCode() const;
    [[nodiscard]] bool IsSuccess() const { return GetReturnCode() == kSuccess; }
    /// The text is a JSON object, as every reply of the server is, with a "return_code" or not.
    [[nodiscard]] bool IsReadable() const { return _reply != nullptr; }

    /// What to tell the player of a reply that is of no use: its "errmsg", if it has one.
    [[nodiscard]] std::string ErrorMessage() const;

    /// The "return_data" object, or null.
    [[nodiscard]] const Json* ToJObject() const;
    [[nodiscard]] bool IsContainKey(std::string_view key) const { return FindData(key) != nullptr; }

    /// A member of "return_data". A number that is missing or unreadable gives 0; anything else comes as an
    /// optional.
    template <class T>
    [[nodiscard]] auto GetReturnData(std::string_view key) const {
        const Json* member = FindData(key);
        auto value = member && !JsonValues::IsNull(*member) ? TryMap<T>(*member) : std::nullopt;
        if constexpr (std::is_arithmetic_v<T>) {
            return value.value_or(0);
        } else {
            return value;
        }
    }

    /// The whole reply as a record, such as `AuthResult`.
    template <class T>
    [[nodiscard]] std::optional<T> GetJSonData() const {
        return _reply ? TryMap<T>(*_reply) : std::nullopt;
    }

    const std::string EndPoint;
    const NetStatusType Status;
    const std::string Data;
    const int Idx;

private:
    [[nodiscard]] const Json* FindData(std::string_view key) const;

    /// Null when `Data` is no JSON object.
    std::shared_ptr<const Json> _reply;
};

}  // namespace glacet
