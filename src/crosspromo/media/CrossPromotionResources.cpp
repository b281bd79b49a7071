/*
 * Gets the media of a promotion ready and remembers it by id. A load goes from the map, or else
 * from a downloader that answers with a path in the cache folder, into Prepare, where a preloader
 * turns it into what can be shown. The map is written only when the preloader succeeds, so what it
 * holds has been prepared. When preparing fails, the map entry and the cached file go together,
 * and the next load downloads afresh.
 */
#include "crosspromo/media/CrossPromotionResources.h"

#include <fmt/format.h>

#include "crosspromo/media/Downloaders.h"
#include "crosspromo/media/Preloaders.h"
#include "crosspromo/utils/Chance.h"
#include "platform/storage/Files.h"
#include "platform/storage/KeyValueStore.h"

namespace glacet::Ombrix::CrossPromotion::inline Core {
namespace {

constexpr std::string_view kFolderNumberKey = "ombrix_cross_promotion_folder";
constexpr int kFirstFolderNumber = 1'000'000;
constexpr int kFolderNumberLimit = 9'999'999;

std::string CacheFolder() {
    // 0 stands for no number yet, which is why the numbers drawn start well above it. The number
    // is stored, so later runs find the same folder: 1234567 gives a path ending in
    // /ombrix_1234567/, with the closing slash that callers rely on when they append a bare file
    // name.
    if (Preferences().GetInt(kFolderNumberKey) == 0) {
        Preferences().SetInt(kFolderNumberKey, NewRandom().Range(kFirstFolderNumber, kFolderNumberLimit));
    }
    return fmt::format("{}/ombrix_{}/", Files::DataDir().string(), Preferences().GetInt(kFolderNumberKey));
}

/// Nothing when the end of the address would not name a file inside the cache folder.
std::optional<std::string> CacheName(const AdInfo& adInfo) {
    // a/b/pic.png gives pic.png. Without a slash rfind gives npos, and adding 1 wraps it to 0, so
    // the whole address is the name.
    const std::string name = adInfo.ResourceUrl.substr(adInfo.ResourceUrl.rfind('/') + 1);
    return Files::IsPlainName(name) ? std::optional(name) : std::nullopt;
}

}  // namespace

std::optional<AdResource> CrossPromotionResources::GetResource(const AdInfo& adInfo) const {
    const auto found = _loadedResources.find(adInfo.Id);
    return found == _loadedResources.end() ? std::nullopt : std::optional(found->second);
}

void CrossPromotionResources::LoadResource(const AdInfo& adInfo, AdInfoCallback loadedCallback,
                                           ErrorCallback loadFailedCallback) {
    // What is held is still prepared again: a sprite passes straight through, while a video is
    // handed to the screen once more. The copy in held matters, as a failure erases the map entry
    // during the call.
    if (const auto held = GetResource(adInfo))
        return Prepare(adInfo, *held, loadedCallback, loadFailedCallback);

    const auto downloader =
        CrossPromotionDownloaderFactory::Create(_networks, _dataController, adInfo.ResourceType);
    const auto name = CacheName(adInfo);
    if (!downloader || !name) {
        return loadFailedCallback({AdErrorType::NotSupportResource, "Can't download a resource."});
    }
    const auto onDownloaded = [this, loadedCallback, loadFailedCallback](const AdInfo& info,
                                                                         const std::string& path) {
        if (path.empty()) return loadFailedCallback({AdErrorType::NoAdResource, "Can't find a resource."});
        Prepare(info, path, loadedCallback, loadFailedCallback);
    };
    downloader->Download(adInfo, CacheFolder(), *name, {this, onDownloaded}, loadFailedCallback);
}

void CrossPromotionResources::Prepare(const AdInfo& adInfo, const AdResource& input,
                                      const AdInfoCallback& loaded, const ErrorCallback& failed) {
    const auto onPrepared = [this, loaded](const AdInfo& info, const AdResource& media) {
        _loadedResources[info.Id] = media;
        loaded(info);
    };
    const auto onFailed = [this, adInfo, failed](const AdError& error) {
        _loadedResources.erase(adInfo.Id);
        // Kept, it would be taken from the cache and fail again at every load.
        if (const auto name = CacheName(adInfo)) Files::Delete(CacheFolder() + *name);
        failed(error);
    };
    const auto preloader = CrossPromotionPreloaderFactory::Create(_dataController, adInfo.ResourceType);
    if (!preloader) return onFailed({AdErrorType::NotSupportResource, "Can't load a resource."});
    preloader->Preload(adInfo, input, {this, onPrepared}, {this, onFailed});
}

void CrossPromotionResources::RemoveResource(const AdInfo& adInfo) {
    if (_loadedResources.erase(adInfo.Id) == 0) return;
    if (const auto name = CacheName(adInfo)) Files::Delete(CacheFolder() + *name);
}

void CrossPromotionResources::ClearAllResources() {
    _loadedResources.clear();
    // The folder number stays in the preferences, so later downloads go to the same path.
    Files::DeleteFolder(CacheFolder());
}

}  // namespace glacet::Ombrix::CrossPromotion::inline Core
