#include "platform/scene/SceneObject.h"

#include <algorithm>

#include "platform/scene/Scene.h"

namespace glacet {

Rect Transform::RectIn(const Rect& parent) const {
    const Vec2 size = parent.Size() * (anchorMax - anchorMin) + sizeDelta;
    return {-size.x * pivot.x, -size.y * pivot.y, size.x, size.y};
}

Vec2 Transform::AnchorIn(const Rect& parent) const {
    return parent.Min() + parent.Size() * (anchorMin + (anchorMax - anchorMin) * pivot);
}

Affine Transform::MatrixIn(const Rect& parent) const {
    return Affine::Of(AnchorIn(parent) + position.XY(), rotation, scale);
}

Vec2 Transform::OffsetMin() const {
    return position.XY() - sizeDelta * pivot;
}

Vec2 Transform::OffsetMax() const {
    return OffsetMin() + sizeDelta;
}

void Transform::SetOffsets(Vec2 min, Vec2 max) {
    sizeDelta = max - min;
    position = AtDepth(min + sizeDelta * pivot, position.z);
}

SceneObject* SceneObject::Create(std::string name, SceneObject* parent, bool isActive) {
    SceneObject* object = Scene::Current().Adopt(std::make_unique<SceneObject>());
    object->name = std::move(name);
    object->_parent = parent;
    object->_isActiveSelf = isActive;
    object->_isActiveInHierarchy = isActive && (!parent || parent->_isActiveInHierarchy);
    object->Siblings().push_back(object);
    // Whoever made it may not know yet that the parent is gone.
    if (parent && parent->_isDestroyed) object->Destroy();
    return object;
}

void SceneObject::Destroy() {
    if (_isDestroyed) return;
    std::erase(Siblings(), this);

    // The whole tree is marked before any callback runs, so that none can destroy or move a part of it again.
    std::vector<SceneObject*> tree;
    CollectTree(tree);
    for (SceneObject* object : tree) object->_isDestroyed = true;
    RefreshActivity();
    for (Component* component : ComponentsInChildren()) {
        if (component->_isAwake) component->OnDestroy();
    }
    for (SceneObject* object : tree) {
        for (const auto& component : object->_components) component->EndLifetime();
        object->EndLifetime();
        Scene::Current().Retire(*object);
    }
}

void SceneObject::KeepAcrossScenes() {
    SceneObject* root = this;
    while (root->_parent) root = root->_parent;
    root->_survivesLoads = true;
}

void SceneObject::SetActive(bool isActive) {
    if (std::exchange(_isActiveSelf, isActive) != isActive) RefreshActivity();
}

void SceneObject::SetParent(SceneObject* parent) {
    if (_isDestroyed) return;
    if (parent && parent->_isDestroyed) return Destroy();
    std::erase(Siblings(), this);
    _parent = parent;
    Siblings().push_back(this);
    RefreshActivity();
}

void SceneObject::SetParentKeepingPlace(SceneObject* parent) {
    const Vec3 position = WorldPosition();
    const Vec2 scale = WorldScale();
    SetParent(parent);
    SetWorldPosition(position);
    const Vec2 outer = parent ? parent->WorldScale() : Vec2{1, 1};
    if (outer.x != 0 && outer.y != 0) transform.scale = {scale.x / outer.x, scale.y / outer.y};
}

void SceneObject::SetAsFirstSibling() {
    if (std::erase(Siblings(), this)) Siblings().insert(Siblings().begin(), this);
}

void SceneObject::SetAsLastSibling() {
    if (std::erase(Siblings(), this)) Siblings().push_back(this);
}

SceneObject* SceneObject::Find(std::string_view wanted) {
    if (name == wanted) return this;
    for (SceneObject* child : _children) {
        if (SceneObject* found = child->Find(wanted)) return found;
    }
    return nullptr;
}

Rect SceneObject::LocalRect() const {
    const bool isStretched = transform.anchorMin != transform.anchorMax;
    return transform.RectIn(isStretched ? ParentRect() : Rect{});
}

Affine SceneObject::LocalToWorld() const {
    const Affine own = transform.MatrixIn(ParentRect());
    return _parent ? _parent->LocalToWorld() * own : own;
}

Vec3 SceneObject::WorldPosition() const {
    return AtDepth(LocalToWorld().origin, transform.position.z + ParentDepth());
}

void SceneObject::SetWorldPosition(Vec3 position) {
    const Vec2 local = _parent ? _parent->LocalToWorld().Inverse().Apply(position.XY()) : position.XY();
    transform.position = AtDepth(local - transform.AnchorIn(ParentRect()), position.z - ParentDepth());
}

Vec2 SceneObject::WorldScale() const {
    return _parent ? _parent->WorldScale() * transform.scale : transform.scale;
}

Component* SceneObject::Attach(std::unique_ptr<Component> component) {
    Component* attached = _components.emplace_back(std::move(component)).get();
    attached->_object = this;
    if (_isDestroyed) attached->EndLifetime();
    attached->Refresh();
    return attached;
}

void SceneObject::ActivateTogether(std::span<SceneObject* const> objects) {
    std::vector<Component*> affected;
    for (SceneObject* object : objects) {
        object->_isActiveSelf = true;
        object->MarkActivity(affected);
    }
    for (Component* component : affected) component->Refresh();
}

std::vector<Component*> SceneObject::ComponentsInChildren() const {
    std::vector<Component*> components;
    CollectComponents(components);
    return components;
}

void SceneObject::CollectComponents(std::vector<Component*>& components) const {
    for (const auto& component : _components) components.push_back(component.get());
    for (const SceneObject* child : _children) child->CollectComponents(components);
}

void SceneObject::CollectTree(std::vector<SceneObject*>& tree) {
    tree.push_back(this);
    for (SceneObject* child : _children) child->CollectTree(tree);
}

std::vector<SceneObject*>& SceneObject::Siblings() const {
    return _parent ? _parent->_children : Scene::Current()._roots;
}

float SceneObject::ParentDepth() const {
    return _parent ? _parent->transform.position.z + _parent->ParentDepth() : 0;
}

// The flags of the whole tree change before any component hears of it, so each finds the others in place.
void SceneObject::RefreshActivity() {
    std::vector<Component*> affected;
    MarkActivity(affected);
    for (Component* component : affected) component->Refresh();
}

void SceneObject::MarkActivity(std::vector<Component*>& affected) {
    const bool isActive = _isActiveSelf && !_isDestroyed && (!_parent || _parent->_isActiveInHierarchy);
    if (std::exchange(_isActiveInHierarchy, isActive) == isActive) return;
    for (const auto& component : _components) affected.push_back(component.get());
    for (SceneObject* child : _children) child->MarkActivity(affected);
}

}  // namespace glacet
