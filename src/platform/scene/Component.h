/// A piece of behaviour on a scene object, which owns it. A component is dead, and its callbacks are
/// cancelled, from the moment that its object is destroyed.
#pragma once

#include <cstdint>

#include "platform/anim/Routine.h"
#include "platform/core/Lifetime.h"

namespace glacet {

class Properties;
class SceneObject;

class Component : public Owner {
public:
    virtual ~Component() = default;

    /// Not yet there in the constructor: use `Configure` or `Awake`.
    [[nodiscard]] SceneObject& Object() const { return *_object; }

    /// Whether the component is switched on; it runs only while its object is active as well.
    [[nodiscard]] bool IsEnabled() const { return _isEnabled; }
    [[nodiscard]] bool IsActiveAndEnabled() const { return _isRunning; }
    void SetEnabled(bool isEnabled);

    /// Whether it has a say in the picture: the drawing finds those without asking each component its class.
    [[nodiscard]] bool IsVisual() const { return _isVisual; }

    /// The routine ends when the component is destroyed, not when it is disabled.
    RoutineHandle StartCoroutine(Routine routine) { return StartRoutine(this, std::move(routine)); }

    /// Reads the component's element of a template. All objects of the template exist, and none is awake yet.
    virtual void Configure(const Properties&) {}

protected:
    Component() = default;
    explicit Component(bool isVisual) : _isVisual(isVisual) {}

    /// Once, when the object is first active.
    virtual void Awake() {}
    virtual void OnEnable() {}
    /// Once, before the first update.
    virtual void Start() {}
    virtual void OnDisable() {}
    /// Only for a component that has been awake.
    virtual void OnDestroy() {}
    virtual void OnApplicationFocus(bool /*hasFocus*/) {}
    virtual void OnApplicationPause(bool /*isPaused*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class Scene;
    friend class SceneObject;

    // A component that does not override one of these takes itself off that list on the first call, and
    // costs nothing from then on. They are private so that no override can call them.
    virtual void FixedUpdate() { _wantsFixedUpdate = false; }
    virtual void Update() { _wantsUpdate = false; }
    virtual void LateUpdate() { _wantsLateUpdate = false; }

    /// Makes the calls that a change of activity is due.
    void Refresh();

    SceneObject* _object = nullptr;
    /// When it woke, among all components; it starts in that order.
    std::uint64_t _startOrder = 0;
    bool _isVisual = false;
    bool _isEnabled = true;
    /// Switched off before it started, and so out of the scene's list of those to start.
    bool _isWaitingToStart = false;
    bool _isAwake = false;
    bool _isRunning = false;
    bool _wantsFixedUpdate = true;
    bool _wantsUpdate = true;
    bool _wantsLateUpdate = true;
};

}  // namespace glacet
