/// Loads configuration assets for the SDK's services. An asset is a JSON document, read into its record by
/// that record's `from_json`.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "platform/reactive/Event.h"
#include "platform/storage/Json.h"

namespace glacet {

class IAssetManager {
public:
    virtual ~IAssetManager() = default;

    /// Completes on a later frame, with null when the asset is missing or is not a `T`. The record is only
    /// lent: copy it.
    template <class T>
    void LoadAsset(std::string name, Action<float> progressCallback, Action<const T*> completeCallback) {
        LoadDocument(std::move(name), std::move(progressCallback), [completeCallback](const Json* document) {
            const std::optional<T> asset = document ? Read<T>(*document) : std::nullopt;
            completeCallback(asset ? &*asset : nullptr);
        });
    }

protected:
    using DocumentCallback = std::function<void(const Json*)>;

private:
    virtual void LoadDocument(std::string name, Action<float> onProgress, DocumentCallback onComplete) = 0;

    template <class T>
    static std::optional<T> Read(const Json& document) {
        try {
            return document.get<T>();
        } catch (const std::exception&) {
            return std::nullopt;
        }
    }
};

}  // namespace glacet
