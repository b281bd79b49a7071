/// The base of every obstacle. It belongs to the level.
#pragma once

#include "board/data/GemDataManager.h"
#include "platform/core/Lifetime.h"

namespace glacet {

// TODO(pieces): the rest of the obstacle model.
class BaseObstacleObject : public Owner {
public:
    using Owner::Owner;
    virtual ~BaseObstacleObject() = default;

    virtual void execute() {}
    virtual void setKilletTextPosition(int /*row*/, int /*col*/) {}

    [[nodiscard]] const GemModel* getModel() const { return _model; }

protected:
    const GemModel* _model = nullptr;
};

}  // namespace glacet
