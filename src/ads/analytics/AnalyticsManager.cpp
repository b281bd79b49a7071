/*
 * Keeps the back ends in order of registration and hands each event to them in that order. The
 * duplicate check and the lookup by class share Find.
 */
#include "ads/analytics/AnalyticsManager.h"

#include "framework/sdk/Log.h"
#include "platform/core/Strings.h"

namespace glacet::Ombrix::Analytics {
namespace {

// On a reference to a polymorphic type, typeid gives the class of the object itself and not the
// interface.
const std::type_info& ClassOf(const IAnalyticsService& service) {
    return typeid(service);
}

}  // namespace

void AnalyticsManager::RegisterService(std::unique_ptr<IAnalyticsService> service) {
    const std::type_info& type = ClassOf(*service);
    // The refused service is destroyed on return, as the parameter owns it.
    if (Find(type)) return Log::Error("[AnalyticsManager] {} is already registered.", ShortTypeName(type));
    _serviceTable.push_back(std::move(service));
}

void AnalyticsManager::LogEvent(const std::string& eventName, const EventArgs& args) {
    for (const auto& service : _serviceTable) service->LogEvent(eventName, args);
}

void AnalyticsManager::LogIAPEvent(const std::string& eventName, const EventArgs& args,
                                   const Product& product, bool isRestored) {
    for (const auto& service : _serviceTable) service->LogIAPEvent(eventName, args, product, isRestored);
}

IAnalyticsService* AnalyticsManager::Find(const std::type_info& type) const {
    for (const auto& service : _serviceTable) {
        // An exact match: asking for a base class does not find a service derived from it.
        if (ClassOf(*service) == type) return service.get();
    }
    return nullptr;
}

}  // namespace glacet::Ombrix::Analytics
