/// A node of the scene: a name, a transform, components and children. The scene owns every object.
/// `Destroy` takes one out of play at once and frees it when the frame ends, so a plain pointer is good
/// for the rest of the frame, and between objects that die together. Anything else is a `Handle`.
///
/// World positions are pixels of the game's screen, from its lower left corner.
#pragma once

#include <cstdint>
#include <memory>
#include <memory_resource>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"
#include "platform/scene/Component.h"

namespace glacet {

/// Where an object is in its parent. Every object has a rectangle; outside the UI it is simply empty.
struct Transform {
    /// Of the pivot, measured from the anchor.
    Vec3 position;
    Vec2 scale{1, 1};
    /// In degrees, anticlockwise.
    float rotation = 0;

    /// The part of the parent's rectangle that the object holds on to: (0, 0) is its lower left corner.
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    /// How much larger than that part the object is: its size, unless it is stretched.
    Vec2 sizeDelta;

    /// The object's rectangle round its pivot, and the way from there into the parent's space.
    [[nodiscard]] Rect RectIn(const Rect& parent) const;
    [[nodiscard]] Affine MatrixIn(const Rect& parent) const;
    /// The point of the parent from which `position` is measured.
    [[nodiscard]] Vec2 AnchorIn(const Rect& parent) const;

    /// From the lower left anchor to the lower left corner, and from the upper right one to that corner.
    [[nodiscard]] Vec2 OffsetMin() const;
    [[nodiscard]] Vec2 OffsetMax() const;
    void SetOffsets(Vec2 min, Vec2 max);
};

class SceneObject final : public Owner {
public:
    /// A new, active, empty object; at the top of the scene when there is no parent.
    static SceneObject* Create(std::string name, SceneObject* parent = nullptr, bool isActive = true);

    /// With its components and children. A second call does nothing.
    void Destroy();
    /// Lets the object's topmost ancestor survive the loading of another scene.
    void KeepAcrossScenes();

    [[nodiscard]] bool IsActiveSelf() const { return _isActiveSelf; }
    [[nodiscard]] bool IsActiveInHierarchy() const { return _isActiveInHierarchy; }
    void SetActive(bool isActive);
    /// All are active before the first of their components wakes.
    static void ActivateTogether(std::span<SceneObject* const> objects);

    [[nodiscard]] SceneObject* Parent() const { return _parent; }
    /// In drawing order. Copy the list before destroying or moving what is in it.
    [[nodiscard]] const std::vector<SceneObject*>& Children() const { return _children; }
    /// Makes the object the last child. It keeps its transform, and so moves with its new parent.
    void SetParent(SceneObject* parent);
    /// The same, but it stays where it is on the screen, at the same size.
    void SetParentKeepingPlace(SceneObject* parent);
    void SetAsFirstSibling();
    void SetAsLastSibling();
    /// This object or the first one below it with that name, active or not.
    [[nodiscard]] SceneObject* Find(std::string_view wanted);

    [[nodiscard]] Rect LocalRect() const { return Placed().rect; }
    [[nodiscard]] Rect WorldRect() const { return LocalToWorld().Apply(LocalRect()); }
    [[nodiscard]] Affine LocalToWorld() const { return Placed().toWorld; }
    [[nodiscard]] Vec3 WorldPosition() const;
    void SetWorldPosition(Vec3 position);
    [[nodiscard]] Vec2 WorldScale() const;

    /// On an active object the component is awake when this returns.
    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        return static_cast<T*>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    Component* Attach(std::unique_ptr<Component> component);
    [[nodiscard]] const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

    /// `T` may be any class or interface of a component. Each gives null when there is none.
    template <class T>
    [[nodiscard]] T* GetComponent() const {
        for (const auto& component : _components) {
            if (auto* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }

    template <class T>
    [[nodiscard]] T* GetComponentInParent() const {
        T* own = GetComponent<T>();
        return own || !_parent ? own : _parent->GetComponentInParent<T>();
    }

    /// Searches the object and everything below it, active or not, parents first.
    template <class T>
    [[nodiscard]] T* GetComponentInChildren() const {
        T* found = GetComponent<T>();
        for (auto child = _children.begin(); !found && child != _children.end(); ++child) {
            found = (*child)->GetComponentInChildren<T>();
        }
        return found;
    }

    template <class T>
    [[nodiscard]] std::vector<T*> GetComponentsInChildren() const {
        std::vector<T*> found;
        for (Component* component : ComponentsInChildren()) {
            if (auto* match = dynamic_cast<T*>(component)) found.push_back(match);
        }
        return found;
    }

    std::string name;
    Transform transform;
    /// Multiplies the alpha of everything drawn by the object and its children.
    float opacity = 1;

private:
    friend class Scene;

    /// Where the object is in the world, with the transform that it was worked out from. Code writes
    /// transforms directly, so each ask compares every transform on the way up with the one seen, and works
    /// out again only from the highest that differs: most objects stand still while a few move.
    struct Placement {
        Transform seen;
        /// Tells one working-out from every other in the process, so that a child sees when its parent, or
        /// which object is its parent, has changed. None is 0.
        std::uint64_t revision = 0;
        std::uint64_t parentRevision = 0;
        Rect rect;
        Affine toWorld;
        /// Worked out when first asked: children that are moved in the world need it at every step.
        std::optional<Affine> fromWorld;
        /// The depth of the parent's pivot in the world.
        float parentDepth = 0;
    };

    [[nodiscard]] std::pmr::vector<Component*> ComponentsInChildren() const;
    void CollectComponents(std::pmr::vector<Component*>& components) const;
    void CollectTree(std::pmr::vector<SceneObject*>& tree);
    [[nodiscard]] std::vector<SceneObject*>& Siblings() const;
    /// Whether it was there.
    bool LeaveSiblings();
    [[nodiscard]] const Placement& Placed() const;
    [[nodiscard]] const Placement& PlacedWithInverse() const;
    void RefreshActivity();
    void MarkActivity(std::pmr::vector<Component*>& affected);

    SceneObject* _parent = nullptr;
    std::vector<SceneObject*> _children;
    std::vector<std::unique_ptr<Component>> _components;
    mutable Placement _placement;
    std::size_t _slot = 0;
    bool _isActiveSelf = true;
    bool _isActiveInHierarchy = true;
    bool _isDestroyed = false;
    bool _survivesLoads = false;
};

/// Destroys the object if there is one.
inline void Destroy(SceneObject* object) {
    if (object) object->Destroy();
}

}  // namespace glacet
