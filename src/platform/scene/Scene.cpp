/*
 * Moves components from waking to their per-frame calls and replaces the objects in play on a
 * load. Waking components queue in `_unstarted`, sorted by `_startOrder`; `StartComponents` takes
 * them from there into the three call lists, which `CallList::Run` walks and thins out. Callbacks
 * may create or destroy objects at almost any point, so loops work on copies, indices or handles,
 * and destroyed objects pass to the `Runtime` rather than being freed here.
 */
#include "platform/scene/Scene.h"

#include <algorithm>

#include "platform/core/Runtime.h"
#include "platform/core/RuntimeLocal.h"
#include "platform/scene/Template.h"

namespace glacet {
namespace {

RuntimeLocal<Scene> scene;

// Depth first, each object before its children. An inactive object hides all that is below it.
SceneObject* FindActive(const std::vector<SceneObject*>& objects, std::string_view name) {
    for (SceneObject* object : objects) {
        if (!object->IsActiveSelf()) continue;
        if (object->name == name) return object;
        if (SceneObject* found = FindActive(object->Children(), name)) return found;
    }
    return nullptr;
}

}  // namespace

Scene& Scene::Current() {
    return *scene;
}

void Scene::Load(const std::string& name) {
    // Over a copy, since `Destroy` takes the root out of `_roots`.
    for (SceneObject* root : std::vector(_roots)) {
        if (!root->_survivesLoads) root->Destroy();
    }
    _name = name;
    InstantiateScene("Scenes/" + name);
}

void Scene::LoadAsync(std::string name, Action<> onLoaded) {
    _pendingLoad = PendingLoad{std::move(name), std::move(onLoaded)};
}

SceneObject* Scene::Find(std::string_view name) const {
    return FindActive(_roots, name);
}

SceneObject* Scene::Adopt(std::unique_ptr<SceneObject> object) {
    object->_slot = _objects.size();
    return _objects.emplace_back(std::move(object)).get();
}

// Fills the gap with the last object, so no others shift: with five objects, retiring slot 1 moves
// the one in slot 4 there. Its `_slot` must be set before the swap.
void Scene::Retire(SceneObject& object) {
    _objects.back()->_slot = object._slot;
    std::swap(_objects[object._slot], _objects.back());
    Runtime::Current().Retire(std::move(_objects.back()));
    _objects.pop_back();
}

void Scene::Enlist(Component& component) {
    component._startOrder = ++_enlisted;
    _unstarted.push_back({&component, component._startOrder});
}

void Scene::Reenlist(Component& component) {
    const auto place = std::ranges::upper_bound(_unstarted, component._startOrder, {}, &Unstarted::order);
    const auto index = static_cast<std::size_t>(place - _unstarted.begin());
    _unstarted.insert(place, {&component, component._startOrder});
    // One that woke before the component now starting waits for the next pass, as it would have in place.
    if (_starting && index <= *_starting) ++*_starting;
}

std::pmr::vector<Component*> Scene::ActiveComponents() const {
    std::pmr::vector<Component*> components;
    for (const SceneObject* root : _roots) root->CollectComponents(components);
    std::erase_if(components,
                  [](const Component* component) { return !component->Object().IsActiveInHierarchy(); });
    return components;
}

void Scene::FinishPendingLoad() {
    if (!_pendingLoad) return;
    // Taken out first, so that a `LoadAsync` made during the load or its callback is kept for the
    // next time.
    const PendingLoad load = *std::exchange(_pendingLoad, std::nullopt);
    Load(load.name);
    load.onLoaded();
}

void Scene::StartComponents() {
    if (_unstarted.empty()) return;
    // By index: a component that starts may wake others, which then start in the same pass.
    for (_starting = 0; *_starting < _unstarted.size(); ++*_starting) {
        Unstarted& entry = _unstarted[*_starting];
        // Emptied before `Start`, which may wake others and so grow the list, leaving `entry`
        // dangling. The null also marks the entry for the erase below.
        Component* component = std::exchange(entry.component, nullptr);
        if (!component) continue;
        if (!component->_isRunning) {
            component->_isWaitingToStart = true;
            continue;
        }
        // Joins all three lists at first; `Run` drops it from those whose flag is off.
        for (CallList* list : {&_fixedUpdates, &_updates, &_lateUpdates})
            list->components.emplace_back(component);
        component->Start();
    }
    _starting.reset();
    std::erase_if(_unstarted, [](const Unstarted& entry) { return !entry.component; });
}

void Scene::CallList::Run() {
    bool hasLeavers = false;
    for (Handle<Component>& handle : components) {
        Component* component = handle;
        if (component && component->_isRunning) (component->*call)();
        // A component that is merely switched off stays listed as long as its flag is set. Erasing
        // waits until the loop is over, since it would upset the iteration.
        if (!component || !(component->*isWanted)) {
            handle = nullptr;
            hasLeavers = true;
        }
    }
    if (hasLeavers) std::erase_if(components, [](const Handle<Component>& component) { return !component; });
}

void Scene::FixedUpdate() {
    StartComponents();
    _fixedUpdates.Run();
}

void Scene::Update() {
    StartComponents();
    _updates.Run();
}

void Scene::LateUpdate() {
    StartComponents();
    _lateUpdates.Run();
}

void Scene::NotifyFocus(bool hasFocus) {
    for (Component* component : ActiveComponents()) {
        // Asked before both calls, because an earlier callback may have destroyed the component.
        if (component->IsAlive()) component->OnApplicationFocus(hasFocus);
        if (component->IsAlive()) component->OnApplicationPause(!hasFocus);
    }
}

void Scene::Quit() {
    for (Component* component : ActiveComponents()) {
        if (component->IsAlive()) component->OnApplicationQuit();
    }
    // The newest first, so that the managers of the first scene outlast those who use them.
    while (!_roots.empty()) _roots.back()->Destroy();
    _pendingLoad.reset();
}

}  // namespace glacet
