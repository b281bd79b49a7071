/// A row of the message centre: all the messages of one kind, which are answered together.
#pragma once

#include <string_view>
#include <vector>

#include "server/records/PlayerRecords.h"

namespace glacet {

struct MessageData {
    enum class Type { Normal, KeyRequest, LifeRequest, Coin, LifeResponse };

    /// From the server's word for it; `Normal` for one that is not known.
    static Type GetMsgType(std::string_view type);
    /// In the order in which each kind first occurs.
    static std::vector<MessageData> Group(const std::vector<Message>& messages);

    Type type = Type::Normal;
    /// Never empty.
    std::vector<Message> msgs;
};

}  // namespace glacet
