/*
 * Keeps returned objects inactive on a stack of handles, and makes a new one only when no living
 * spare is left.
 */
#include "platform/scene/ObjectPool.h"

#include "platform/scene/Template.h"

namespace glacet {

ObjectPool::ObjectPool(std::string templatePath)
    : _create([path = std::move(templatePath)](SceneObject* parent) { return Instantiate(path, parent); }) {}

SceneObject* ObjectPool::Rent(SceneObject* parent) {
    std::erase_if(_spare, [](const Handle<SceneObject>& object) { return !object; });
    if (_spare.empty()) return _create(parent);

    SceneObject* object = _spare.back();
    _spare.pop_back();
    // Moved while still inactive, so that whatever wakes on activation already finds its new
    // parent.
    object->SetParent(parent);
    object->SetActive(true);
    return object;
}

void ObjectPool::Return(SceneObject* object) {
    if (!object) return;
    object->SetActive(false);
    _spare.emplace_back(object);
}

}  // namespace glacet
