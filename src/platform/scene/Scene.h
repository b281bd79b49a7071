/// Everything that is in play. Owns the scene objects, calls their components each frame, and replaces them
/// when another scene is loaded.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <memory_resource>
#include <optional>
#include <string>
#include <vector>

#include "platform/reactive/Event.h"
#include "platform/scene/SceneObject.h"

namespace glacet {

class Scene {
public:
    static Scene& Current();

    /// Destroys every object that is not kept across scenes, and builds the template "Scenes/" + `name`.
    void Load(const std::string& name);
    /// The same at the start of the next frame. A later call drops an earlier one with its callback.
    void LoadAsync(std::string name, Action<> onLoaded = {});
    [[nodiscard]] bool IsLoading() const { return _pendingLoad.has_value(); }
    [[nodiscard]] const std::string& Name() const { return _name; }

    [[nodiscard]] const std::vector<SceneObject*>& Roots() const { return _roots; }
    [[nodiscard]] std::size_t ObjectCount() const { return _objects.size(); }

    /// The first active object of that name, or null.
    [[nodiscard]] SceneObject* Find(std::string_view name) const;
    /// The first component of that class on an active object, or null.
    template <class T>
    [[nodiscard]] T* FindComponent() const {
        for (Component* component : ActiveComponents()) {
            if (auto* found = dynamic_cast<T*>(component)) return found;
        }
        return nullptr;
    }

private:
    friend class Component;
    friend class Runtime;
    friend class SceneObject;

    struct PendingLoad {
        std::string name;
        Action<> onLoaded;
    };

    /// The components that still want one of the per-frame calls, in the order in which they started.
    struct CallList {
        void (Component::*call)();
        bool Component::*isWanted;
        std::vector<Handle<Component>> components;

        void Run();
    };

    /// A component that is yet to start, in the order in which it woke.
    struct Unstarted {
        Handle<Component> component;
        std::uint64_t order = 0;
    };

    SceneObject* Adopt(std::unique_ptr<SceneObject> object);
    void Retire(SceneObject& object);
    void Enlist(Component& component);
    void Reenlist(Component& component);
    [[nodiscard]] std::pmr::vector<Component*> ActiveComponents() const;

    void FinishPendingLoad();
    void StartComponents();
    void FixedUpdate();
    void Update();
    void LateUpdate();
    void NotifyFocus(bool hasFocus);
    void Quit();

    std::string _name;
    std::optional<PendingLoad> _pendingLoad;
    std::vector<std::unique_ptr<SceneObject>> _objects;
    std::vector<SceneObject*> _roots;
    /// Only those that were running when last seen: one that is switched off waits outside the list, and
    /// comes back in its place when it is switched on, so that a frame pays only for what may start.
    std::vector<Unstarted> _unstarted;
    std::uint64_t _enlisted = 0;
    /// Where `StartComponents` has got to, while it runs.
    std::optional<std::size_t> _starting;
    CallList _fixedUpdates{&Component::FixedUpdate, &Component::_wantsFixedUpdate};
    CallList _updates{&Component::Update, &Component::_wantsUpdate};
    CallList _lateUpdates{&Component::LateUpdate, &Component::_wantsLateUpdate};
};

}  // namespace glacet
