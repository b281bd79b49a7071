/*
 * Maps the server's type words to kinds and gathers the messages of each kind into one row.
 */
#include "screens/friends/MessageData.h"

#include <algorithm>

namespace glacet {

MessageData::Type MessageData::GetMsgType(std::string_view type) {
    if (type == "key_request") return Type::KeyRequest;
    if (type == "response") return Type::LifeResponse;
    if (type == "coin") return Type::Coin;
    if (type == "request") return Type::LifeRequest;
    return Type::Normal;
}

std::vector<MessageData> MessageData::Group(const std::vector<Message>& messages) {
    std::vector<MessageData> rows;
    for (const Message& message : messages) {
        const Type kind = GetMsgType(message.type);
        auto row = std::ranges::find(rows, kind, &MessageData::type);
        // Inserting can move the rows in memory, so `row` is taken anew from `insert`. For "coin",
        // "request", "coin" this gives a Coin row with two messages, then a LifeRequest row with
        // one.
        if (row == rows.end()) row = rows.insert(row, {kind, {}});
        row->msgs.push_back(message);
    }
    return rows;
}

}  // namespace glacet
