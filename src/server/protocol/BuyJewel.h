/// The command that turns a store's receipt into gems. `ReceiptOutbox` builds and sends it.
#pragma once

#include <nlohmann/json.hpp>

#include "server/protocol/NetJSonParam.h"

namespace glacet::Protocols {

struct BuyJewel final : NetJSonParam {
    BuyJewel() : NetJSonParam("ma_buy_jewel.php") {}
    void MapJson(JsonMap& map) override {
        map("lid", lid);
        map("pid", pid);
        map("signature", signature);
        map("signed_data", signed_data);
        map("receipt", receipt);
        map("iap_item", iap_item);
    }

    /// A gem pack has a `lid`, a package a `pid`.
    Text lid;
    Text pid;
    /// Android's proof.
    Text signature;
    Json signed_data;
    /// That of every other platform.
    Text receipt;
    Text iap_item;
};

}  // namespace glacet::Protocols
