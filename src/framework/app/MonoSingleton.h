/// The base of a manager that exists once in the app. The scene owns it. Like the scene, it belongs to the
/// main thread.
#pragma once

#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/RuntimeLocal.h"
#include "platform/core/Strings.h"
#include "platform/scene/Scene.h"

namespace glacet {

template <class T>
class MonoSingleton : public Component {
public:
    /// The `T` that is in the scene, or else a new one that survives scene loads. Null once the app quits or
    /// a `T` has been destroyed.
    static T* Instance() {
        if (Runtime::Current().IsQuitting() || _slot->isShuttingDown) {
            LogWarning("[Singleton] Instance '{}' already destroyed. Returning null.", TypeName(typeid(T)));
            return nullptr;
        }
        if (!_slot->instance) _slot->instance = Scene::Current().FindComponent<T>();
        if (!_slot->instance) Make();
        return _slot->instance;
    }

protected:
    /// An override has to call this one.
    void OnDestroy() override { _slot->isShuttingDown = true; }

private:
    struct Slot {
        Handle<T> instance;
        bool isShuttingDown = false;
    };

    static void Make() {
        // Woken only once it is known, so that its own `Awake` may ask for the instance.
        SceneObject* object = SceneObject::Create(TypeName(typeid(T)) + " (Singleton)", nullptr, false);
        object->KeepAcrossScenes();
        _slot->instance = object->AddComponent<T>();
        object->SetActive(true);
    }

    static inline RuntimeLocal<Slot> _slot;
};

}  // namespace glacet
