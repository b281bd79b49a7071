/// What the transport needs of a request record, and the base that all records share.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/reactive/Observable.h"
#include "platform/storage/JsonMap.h"
#include "server/protocol/NetResult.h"

namespace glacet {

class INetParam {
public:
    virtual ~INetParam() = default;

    /// The server's script, such as "ma_game_start.php".
    [[nodiscard]] virtual const std::string& GetEndPoint() const = 0;
    /// The fields that have a value, as texts; nothing when one of them is a list or a record.
    [[nodiscard]] virtual std::optional<KeyedList<std::string>> GetData() const = 0;
    /// For a sender that keeps no subject of its own.
    [[nodiscard]] virtual const std::shared_ptr<Subject<NetResult>>& rxResult() const = 0;
    /// The fields that have a value, in their order.
    [[nodiscard]] virtual Json GetJObject() const = 0;
};

class NetJSonParam : public INetParam {
public:
    using Text = std::optional<std::string>;

    [[nodiscard]] const std::string& GetEndPoint() const final { return _endPoint; }
    [[nodiscard]] std::optional<KeyedList<std::string>> GetData() const final;
    [[nodiscard]] const std::shared_ptr<Subject<NetResult>>& rxResult() const final { return _rxResult; }
    [[nodiscard]] Json GetJObject() const final;

    /// Compact JSON, with null for a field without a value.
    [[nodiscard]] std::string ToString() const;

    virtual void MapJson(JsonMap&) {}

protected:
    explicit NetJSonParam(std::string endPoint) : _endPoint(std::move(endPoint)) {}

private:
    std::string _endPoint;
    std::shared_ptr<Subject<NetResult>> _rxResult = std::make_shared<Subject<NetResult>>();
};

}  // namespace glacet
