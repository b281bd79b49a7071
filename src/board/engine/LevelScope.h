/// The life of one level. It owns every piece, obstacle, booster and item made during the level, popped or
/// not, so plain pointers between them are safe. Each of them is an `Owner` inside this one, so ending the
/// level cancels all that they started.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "platform/core/Lifetime.h"

namespace glacet {

class LevelScope final : public Owner {
public:
    explicit LevelScope(Lifetime engine) : Owner(std::move(engine)) {}

    template <class T, class... Args>
    T* Make(Args&&... args) {
        auto object = std::make_shared<T>(std::forward<Args>(args)...);
        _objects.push_back(object);
        return object.get();
    }

    void End() { EndLifetime(); }

private:
    std::vector<std::shared_ptr<void>> _objects;
};

}  // namespace glacet
