/*
 * Passes events on to the sender that Initialize creates, after turning their names and values
 * into typed parameters. Purchases take the same path under a fixed name.
 */
#include "ads/analytics/AnalyticsService.h"

#include "ads/analytics/AppEventConst.h"
#include "framework/app/CoreServices.h"
#include "framework/sdk/ResourcesAssetManager.h"
#include "framework/sdk/identity/GlacetUserInformation.h"
#include "platform/storage/KeyValueStore.h"

namespace glacet {
namespace {

using namespace Ombrix::Analytics;

constexpr std::string_view kRegisteredInGameKey = "registered_ingame";

EventParams ConvertDictionaryToParams(const EventArgs& args) {
    // Keeps a missing list apart from an empty one: nullopt stays nullopt, while an empty list
    // gives an empty vector.
    if (!args) return std::nullopt;
    std::vector<EventParam> params;
    params.reserve(args->size());
    // Order is kept, and a key that occurs twice is sent twice.
    for (const auto& [key, value] : *args) params.emplace_back(key, value);
    return params;
}

}  // namespace

void AnalyticsService::Initialize() {
    _analyticsManager = std::make_unique<OmbrixAnalyticsManager>(
        std::make_unique<ResourcesAssetManager>(*CoreServices::CoroutineManager()),
        std::make_unique<OmbrixAnalyticsLocalBackUp>(), std::make_unique<QV::GlacetUserInformation>());
    _analyticsManager->LoadConfig("OmbrixAnalyticsConfig", {});
}

void AnalyticsService::LogEvent(const std::string& eventName, const EventArgs& args) {
    if (_analyticsManager) _analyticsManager->LogEvent(eventName, ConvertDictionaryToParams(args));
}

void AnalyticsService::LogIAPEvent(const std::string& /*eventName*/, const EventArgs& args,
                                   const Product& /*product*/, bool /*isRestored*/) {
    // Nothing is read from the product, so a price or currency is sent only if the caller has put
    // it in `args`.
    LogEvent(AppEventConst::Purchase, args);
}

void AnalyticsService::LogRegisteredInGameEvent() {
    // The mark is in the stored preferences, so it outlasts the session.
    if (Preferences().GetInt(kRegisteredInGameKey) != 0) return;
    LogEvent(AppEventConst::RegisterInGame, std::nullopt);
    Preferences().SetInt(kRegisteredInGameKey, 1);
}

std::string AnalyticsService::GetUID() {
    return QV::GlacetUserInformation().UserId();
}

}  // namespace glacet
