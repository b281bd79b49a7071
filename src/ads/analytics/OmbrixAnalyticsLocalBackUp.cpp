#include "ads/analytics/OmbrixAnalyticsLocalBackUp.h"

#include "framework/sdk/Log.h"
#include "platform/storage/Files.h"
#include "platform/storage/Json.h"
#include "platform/storage/JsonMap.h"

namespace glacet::Ombrix::Analytics {

OmbrixAnalyticsLocalBackUp::OmbrixAnalyticsLocalBackUp()
    : _restoreFilePath(Files::DataDir() / "AppEventRestore.json") {}

AppEventQueue OmbrixAnalyticsLocalBackUp::LoadRestoreData() {
    if (!Files::Exists(_restoreFilePath)) return {};
    const std::optional<std::string> text = Files::ReadText(_restoreFilePath);
    if (text && text->empty()) return {};

    std::optional<AppEventQueue> queue = text ? TryMapText<AppEventQueue>(*text) : std::nullopt;
    if (!queue) SetAside();
    return std::move(queue).value_or(AppEventQueue{});
}

void OmbrixAnalyticsLocalBackUp::SaveRestoreFile(const AppEventQueue& queue) {
    if (!Files::Write(_restoreFilePath, DumpJson(ToJson(queue)))) {
        Log::Error("[OmbrixAnalyticsLocalBackUp] The unsent events cannot be written.");
    }
}

void OmbrixAnalyticsLocalBackUp::SetAside() const {
    std::error_code error;
    std::filesystem::rename(_restoreFilePath, _restoreFilePath.string() + ".corrupt", error);
    Log::Warning("[OmbrixAnalyticsLocalBackUp] The unsent events cannot be read. {}",
                 error ? error.message() : "The file has been set aside.");
}

}  // namespace glacet::Ombrix::Analytics
