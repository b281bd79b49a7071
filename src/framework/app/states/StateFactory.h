/// Makes a new state object for each switch.
#pragma once

#include <memory>

#include "framework/app/states/StateBase.h"

namespace glacet {

class StateFactory {
public:
    virtual ~StateFactory() = default;

    /// Null for `State::None`.
    [[nodiscard]] virtual std::unique_ptr<StateBase> Create(State state) const;
};

}  // namespace glacet
