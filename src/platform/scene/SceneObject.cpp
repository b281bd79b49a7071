/*
 * Keeps the tree of objects, their activity and their places in the world. Changes to the tree go
 * through `Siblings`, which picks the parent's children or the scene's roots from `_parent`.
 * Activity changes in two steps: `MarkActivity` sets flags and gathers the affected components,
 * and only then is `Refresh` called on them. World places are worked out on demand by `Placed`,
 * which climbs to the root and reuses each result whose inputs are unchanged.
 */
#include "platform/scene/SceneObject.h"

#include <algorithm>
#include <cstring>

#include "platform/core/ShortList.h"
#include "platform/scene/Scene.h"

namespace glacet {

// The origin is the pivot. In a parent of 200 by 100, anchors (0, 0) and (1, 1) with a `sizeDelta`
// of (-20, -10) give a size of 180 by 90, and a central pivot gives a corner at (-90, -45). With
// equal anchors the size is just `sizeDelta`.
Rect Transform::RectIn(const Rect& parent) const {
    const Vec2 size = parent.Size() * (anchorMax - anchorMin) + sizeDelta;
    return {-size.x * pivot.x, -size.y * pivot.y, size.x, size.y};
}

// When stretched, the point lies between the anchors in the proportion of the pivot: with anchors
// 0 and 1 and a pivot of 0.25, a quarter of the way across the parent.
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

// The inverse of `OffsetMin` and `OffsetMax`, with the depth kept. Offsets of 20 and 0 with a
// pivot of 0.5 give a `sizeDelta` of -20 and a position of 20 - 10 = 10, from which `OffsetMin`
// returns 20 again.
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

// Components hear that they are inactive, then those that ever woke get `OnDestroy`, and only
// after all of these do lifetimes end and the objects retire. An object created under the dying
// tree by a callback is destroyed by `Create` itself, so it need not be in `tree`.
void SceneObject::Destroy() {
    if (_isDestroyed) return;
    LeaveSiblings();

    // The whole tree is marked before any callback runs, so that none can destroy or move a part of it again.
    ShortList<SceneObject*> tree;
    CollectTree(tree.items);
    for (SceneObject* object : tree.items) object->_isDestroyed = true;
    RefreshActivity();
    ShortList<Component*> components;
    CollectComponents(components.items);
    for (Component* component : components.items) {
        if (component->_isAwake) component->OnDestroy();
    }
    for (SceneObject* object : tree.items) {
        for (const auto& component : object->_components) component->EndLifetime();
        object->EndLifetime();
        Scene::Current().Retire(*object);
    }
}

void SceneObject::KeepAcrossScenes() {
    SceneObject* root = this;
    while (root->_parent) root = root->_parent;
    // `Load` looks only at the flags of roots, so the flag goes on the topmost object. It does not
    // follow this object if that is later moved elsewhere.
    root->_survivesLoads = true;
}

void SceneObject::SetActive(bool isActive) {
    if (std::exchange(_isActiveSelf, isActive) != isActive) RefreshActivity();
}

void SceneObject::SetParent(SceneObject* parent) {
    if (_isDestroyed) return;
    if (parent && parent->_isDestroyed) return Destroy();
    // Must come before `_parent` changes, since `Siblings` finds the list through it.
    LeaveSiblings();
    _parent = parent;
    Siblings().push_back(this);
    RefreshActivity();
}

void SceneObject::SetParentKeepingPlace(SceneObject* parent) {
    // Read before the move, while the old parent still determines them.
    const Vec3 position = WorldPosition();
    const Vec2 scale = WorldScale();
    SetParent(parent);
    SetWorldPosition(position);
    const Vec2 outer = parent ? parent->WorldScale() : Vec2{1, 1};
    // A world scale of 2 under a parent of scale 4 becomes 0.5. Under a parent of scale 0 on
    // either axis no quotient would do, so the scale is left alone.
    if (outer.x != 0 && outer.y != 0) transform.scale = {scale.x / outer.x, scale.y / outer.y};
}

void SceneObject::SetAsFirstSibling() {
    // A destroyed object is on no list, so it is not put back on one.
    if (LeaveSiblings()) Siblings().insert(Siblings().begin(), this);
}

void SceneObject::SetAsLastSibling() {
    if (LeaveSiblings()) Siblings().push_back(this);
}

SceneObject* SceneObject::Find(std::string_view wanted) {
    if (name == wanted) return this;
    for (SceneObject* child : _children) {
        if (SceneObject* found = child->Find(wanted)) return found;
    }
    return nullptr;
}

Vec3 SceneObject::WorldPosition() const {
    const Placement& placement = Placed();
    return AtDepth(placement.toWorld.origin, transform.position.z + placement.parentDepth);
}

void SceneObject::SetWorldPosition(Vec3 position) {
    if (!_parent) {
        transform.position = AtDepth(position.XY() - transform.AnchorIn(Rect{}), position.z);
        return;
    }
    const Placement& parent = _parent->PlacedWithInverse();
    // Undoes `MatrixIn` for the origin alone: into the parent's space, then relative to the
    // anchor. The object's own rotation and scale turn about its pivot and so play no part.
    const Vec2 local = parent.fromWorld->Apply(position.XY());
    // Depths simply add up: with the parent at 2 and its own parents at 3, a wanted depth of 10
    // leaves 5 for this object.
    const float parentDepth = _parent->transform.position.z + parent.parentDepth;
    transform.position = AtDepth(local - transform.AnchorIn(parent.rect), position.z - parentDepth);
}

Vec2 SceneObject::WorldScale() const {
    return _parent ? _parent->WorldScale() * transform.scale : transform.scale;
}

Component* SceneObject::Attach(std::unique_ptr<Component> component) {
    Component* attached = _components.emplace_back(std::move(component)).get();
    attached->_object = this;
    // Before `Refresh`, so that a component added to a destroyed object counts as ended from the
    // outset.
    if (_isDestroyed) attached->EndLifetime();
    attached->Refresh();
    return attached;
}

void SceneObject::ActivateTogether(std::span<SceneObject* const> objects) {
    ShortList<Component*> affected;
    for (SceneObject* object : objects) {
        object->_isActiveSelf = true;
        object->MarkActivity(affected.items);
    }
    for (Component* component : affected.items) component->Refresh();
}

std::pmr::vector<Component*> SceneObject::ComponentsInChildren() const {
    std::pmr::vector<Component*> components;
    CollectComponents(components);
    return components;
}

void SceneObject::CollectComponents(std::pmr::vector<Component*>& components) const {
    for (const auto& component : _components) components.push_back(component.get());
    for (const SceneObject* child : _children) child->CollectComponents(components);
}

void SceneObject::CollectTree(std::pmr::vector<SceneObject*>& tree) {
    tree.push_back(this);
    for (SceneObject* child : _children) child->CollectTree(tree);
}

std::vector<SceneObject*>& SceneObject::Siblings() const {
    return _parent ? _parent->_children : Scene::Current()._roots;
}

bool SceneObject::LeaveSiblings() {
    // An object is on the list once, so the search ends there: a board's layer holds a few hundred.
    std::vector<SceneObject*>& siblings = Siblings();
    const auto place = std::ranges::find(siblings, this);
    if (place == siblings.end()) return false;
    siblings.erase(place);
    return true;
}

const SceneObject::Placement& SceneObject::Placed() const {
    const Placement* parent = _parent ? &_parent->Placed() : nullptr;
    const std::uint64_t parentRevision = parent ? parent->revision : 0;
    // Bit for bit, so that what is kept is exactly what would be worked out again; floats alone leave no
    // padding to compare.
    static_assert(sizeof(Transform) == 14 * sizeof(float));
    // A root compares with 0, which no worked-out placement has as its revision, so moving an
    // object to or from the top is noticed as well. A parent that was worked out again has a new
    // revision, which makes its children follow.
    if (_placement.revision != 0 && _placement.parentRevision == parentRevision &&
        std::memcmp(&_placement.seen, &transform, sizeof transform) == 0) {
        return _placement;
    }

    static std::uint64_t lastRevision = 0;
    const Rect parentRect = parent ? parent->rect : Rect{};
    const bool isStretched = transform.anchorMin != transform.anchorMax;
    const Affine own = transform.MatrixIn(parentRect);
    _placement.seen = transform;
    _placement.revision = ++lastRevision;
    _placement.parentRevision = parentRevision;
    _placement.rect = transform.RectIn(isStretched ? parentRect : Rect{});
    _placement.toWorld = parent ? parent->toWorld * own : own;
    // The inverse belongs to the old matrix; `PlacedWithInverse` makes a new one when asked.
    _placement.fromWorld.reset();
    _placement.parentDepth = parent ? _parent->transform.position.z + parent->parentDepth : 0;
    return _placement;
}

const SceneObject::Placement& SceneObject::PlacedWithInverse() const {
    const Placement& placement = Placed();
    if (!placement.fromWorld) _placement.fromWorld = placement.toWorld.Inverse();
    return _placement;
}

// The flags of the whole tree change before any component hears of it, so each finds the others in place.
void SceneObject::RefreshActivity() {
    ShortList<Component*> affected;
    MarkActivity(affected.items);
    for (Component* component : affected.items) component->Refresh();
}

void SceneObject::MarkActivity(std::pmr::vector<Component*>& affected) {
    const bool isActive = _isActiveSelf && !_isDestroyed && (!_parent || _parent->_isActiveInHierarchy);
    // Children depend on the rest of the tree only through this flag, so when it stays the same
    // nothing below can change. It is set before the children are visited, because they read it.
    if (std::exchange(_isActiveInHierarchy, isActive) == isActive) return;
    for (const auto& component : _components) affected.push_back(component.get());
    for (SceneObject* child : _children) child->MarkActivity(affected);
}

}  // namespace glacet
