/*
 * Keeps one routine runner: `Instance` makes it on demand, while `Awake` alone records it, so a
 * runner that came with a scene is found as well.
 */
#include "framework/sdk/CoroutineManager.h"

#include "framework/sdk/Log.h"
#include "platform/core/RuntimeLocal.h"
#include "platform/scene/SceneObject.h"

namespace glacet {
namespace {

RuntimeLocal<Handle<CoroutineManager>> instance;

}  // namespace

CoroutineManager* CoroutineManager::Instance() {
    if (*instance) return *instance;
    SceneObject* object = SceneObject::Create("CoroutineManager");
    object->KeepAcrossScenes();
    return object->AddComponent<CoroutineManager>();
}

void CoroutineManager::Awake() {
    if (!*instance) {
        *instance = this;
        return;
    }
    // The recorded runner stays in place; the latecomer goes with its whole object.
    Log::Error("Duplicate Coroutine Manager. {}", Object().name);
    Object().Destroy();
}

}  // namespace glacet
