/// Loads the asset `name` from the app's own `assets/data/<name>.json`.
#pragma once

#include "framework/sdk/IAssetManager.h"
#include "framework/sdk/ICoroutineManager.h"

namespace glacet {

// Hands each load to a coroutine runner that it borrows.
class ResourcesAssetManager final : public IAssetManager {
public:
    explicit ResourcesAssetManager(ICoroutineManager& coroutineManager)
        : _coroutineManager(coroutineManager) {}

private:
    void LoadDocument(std::string name, Action<float> onProgress, DocumentCallback onComplete) override;
    // Static, with parameters by value: the routine holds its own name and callbacks and needs no
    // live manager.
    static Routine Load(std::string name, Action<float> onProgress, DocumentCallback onComplete);

    // Not owned; it must be alive whenever a load is started.
    ICoroutineManager& _coroutineManager;
};

}  // namespace glacet
