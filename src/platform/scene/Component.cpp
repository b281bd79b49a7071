#include "platform/scene/Component.h"

#include <utility>

#include "platform/scene/Scene.h"

namespace glacet {

void Component::SetEnabled(bool isEnabled) {
    _isEnabled = isEnabled;
    // A component that is still being configured wakes with the rest of its template.
    if (_isAwake) Refresh();
}

void Component::Refresh() {
    if (!_isAwake && _object->IsActiveInHierarchy()) {
        _isAwake = true;
        Scene::Current().Enlist(*this);
        Awake();
    }
    // Read only now: `Awake` may have switched the component or its object off.
    const bool shouldRun = _isEnabled && _object->IsActiveInHierarchy();
    if (shouldRun == _isRunning) return;
    _isRunning = shouldRun;
    if (shouldRun) {
        if (std::exchange(_isWaitingToStart, false)) Scene::Current().Reenlist(*this);
        OnEnable();
    } else {
        OnDisable();
    }
}

}  // namespace glacet
