/// Hands out objects of one kind and takes them back for later, inactive, in place of destroying them.
/// The scene still owns them: one that is destroyed meanwhile simply leaves the pool.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/scene/SceneObject.h"

namespace glacet {

class ObjectPool {
public:
    explicit ObjectPool(std::function<SceneObject*(SceneObject* parent)> create)
        : _create(std::move(create)) {}
    /// A pool of instances of a template.
    explicit ObjectPool(std::string templatePath);

    /// An active object, as the last child of `parent`; null if none can be made.
    SceneObject* Rent(SceneObject* parent);
    void Return(SceneObject* object);

private:
    std::function<SceneObject*(SceneObject*)> _create;
    std::vector<Handle<SceneObject>> _spare;
};

}  // namespace glacet
