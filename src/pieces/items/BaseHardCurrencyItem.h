/// The base of the paid items. An item belongs to the level.
#pragma once

#include "platform/core/Lifetime.h"

namespace glacet {

// TODO(pieces): the paid items.
class BaseHardCurrencyItem : public Owner {
public:
    using Owner::Owner;
    virtual ~BaseHardCurrencyItem() = default;

    virtual void execute(int /*row*/, int /*col*/) {}
    [[nodiscard]] bool isUsable() const { return false; }
};

}  // namespace glacet
