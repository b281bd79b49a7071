/// The base of the boosters. A tool belongs to the level.
#pragma once

#include "platform/core/Lifetime.h"

namespace glacet {

// TODO(pieces): the boosters.
class BaseMagicTool : public Owner {
public:
    using Owner::Owner;
    virtual ~BaseMagicTool() = default;

    virtual void showArea(int /*row*/, int /*col*/) {}
    virtual void execute() {}
    void setPosition(int /*row*/, int /*col*/) {}

    int idx = -1;
};

}  // namespace glacet
