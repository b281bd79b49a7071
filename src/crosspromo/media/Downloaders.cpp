/*
 * Answers with a path in the cache, from a file already there or after one request through the
 * networks. The factory picks a class by the kind of media; the two classes differ only in log and
 * error wording, and the work is done in the shared Download. Its handlers carry copies of what
 * they need, since the downloader may be gone when the reply comes.
 */
#include "crosspromo/media/Downloaders.h"

#include "crosspromo/utils/CrossPromotionLog.h"
#include "platform/core/Runtime.h"
#include "platform/storage/Files.h"

namespace glacet::Ombrix::CrossPromotion::inline Downloader {
namespace {

void LogLine(const CrossPromotionLog::Writer& write, std::string_view tag, std::string_view line,
             std::string_view subject = {}) {
    if (!line.empty()) write("{} {}{}", tag, line, subject);
}

}  // namespace

void CrossPromotionFileDownloader::Download(const AdInfo& adInfo, const std::string& storePath,
                                            const std::string& storeName, SuccessCallback successCallback,
                                            ErrorCallback errorCallback) {
    const std::string path = storePath + storeName;
    // A file already there is answered inside this call, with no request and no look at its
    // content.
    if (Files::Exists(path)) {
        LogLine(CrossPromotionLog::DebugInfo, _wording.tag, "Success: ", path);
        return successCallback(adInfo, path);
    }

    // Copying _wording instead of capturing this keeps the handler valid after the downloader is
    // dropped; the views in the copy point at string literals, which last as long as the program.
    const auto onStored = [words = _wording, adInfo, path, successCallback, errorCallback] {
        // A reported success carries no path, so the one built above is checked before it is
        // handed on.
        if (!Files::Exists(path)) {
            LogLine(CrossPromotionLog::Error, words.tag, words.missingLine, path);
            return errorCallback({AdErrorType::NoAdResource, std::string(words.missingMessage)});
        }
        LogLine(CrossPromotionLog::DebugInfo, words.tag, words.storedLine, path);
        successCallback(adInfo, path);
    };
    const auto onFailed = [tag = _wording.tag, errorCallback](const AdError& error) {
        LogLine(CrossPromotionLog::Error, tag, "Failed to download a resource.");
        errorCallback(error);
    };
    LogLine(CrossPromotionLog::DebugInfo, _wording.tag, _wording.startedLine, adInfo.ResourceUrl);
    // Bound to the runtime and not to this object, which may no longer exist when they run.
    _networks.SendDownloadProtocol(adInfo.ResourceUrl, storePath, storeName, _timeOut,
                                   {Runtime::Current(), onStored}, {Runtime::Current(), onFailed});
}

// No startedLine is given, so the start of an image download is not logged here. Designated
// initializers must keep the order in which Wording declares its fields.
CrossPromotionImageDownloader::CrossPromotionImageDownloader(ICrossPromotionNetworks& networks, int timeOut)
    : CrossPromotionFileDownloader(networks, timeOut,
                                   {.tag = "[OCrossPromotion.ImageDownloadHandler]",
                                    .storedLine = "Success / ",
                                    .missingLine = "Can't load downloaded resource. / ",
                                    .missingMessage = "Can't find and load a resource."}) {}

// No missingLine is given: a video missing after its download is told to the caller but not logged
// here.
CrossPromotionVideoDownloader::CrossPromotionVideoDownloader(ICrossPromotionNetworks& networks, int timeOut)
    : CrossPromotionFileDownloader(networks, timeOut,
                                   {.tag = "[OCrossPromotion.VideoDownloadHandler]",
                                    .startedLine = "Download: ",
                                    .storedLine = "Success: ",
                                    .missingMessage = "Can't find a resource."}) {}

std::unique_ptr<ICrossPromotionDownloader> CrossPromotionDownloaderFactory::Create(
    ICrossPromotionNetworks& networks, const ICrossPromotionDataController& dataController,
    AdResourceType resourceType) {
    const int timeOut = dataController.NetworkTimeOut();
    switch (resourceType) {
        case AdResourceType::Image: return std::make_unique<CrossPromotionImageDownloader>(networks, timeOut);
        case AdResourceType::Video: return std::make_unique<CrossPromotionVideoDownloader>(networks, timeOut);
        case AdResourceType::None: break;
    }
    return nullptr;
}

}  // namespace glacet::Ombrix::CrossPromotion::inline Downloader
