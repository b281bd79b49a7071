/*
 * Runs each load as a routine that polls an asynchronous text request once a frame, reports its
 * progress, then parses the text and hands over the document or null.
 */
#include "framework/sdk/ResourcesAssetManager.h"

#include "framework/sdk/Log.h"
#include "platform/storage/Resources.h"

namespace glacet {

void ResourcesAssetManager::LoadDocument(std::string name, Action<float> onProgress,
                                         DocumentCallback onComplete) {
    _coroutineManager.Coroutine(Load(std::move(name), std::move(onProgress), std::move(onComplete)));
}

Routine ResourcesAssetManager::Load(std::string name, Action<float> onProgress, DocumentCallback onComplete) {
    const auto request = Resources::LoadTextAsync(name);
    while (!request->isDone) {
        onProgress(request->progress);
        co_await NextFrame();
    }
    // The loop ends without reporting the final progress, so it is reported here.
    onProgress(request->progress);

    const std::optional<Json> document = request->text ? ParseJson(*request->text) : std::nullopt;
    if (!document) Log::Error("[ResourcesAssetManager] Failed to load");
    // The document lives in this routine, so the pointer holds only during the call.
    onComplete(document ? &*document : nullptr);
}

}  // namespace glacet
