/// The table of analytics back ends, which owns one of each class. A call that names a class goes to that one
/// alone, if it is there; any other goes to all of them.
#pragma once

#include <memory>
#include <typeinfo>
#include <utility>

#include "ads/analytics/AppEventRecords.h"

namespace glacet {
struct Product;
}

namespace glacet::Ombrix::Analytics {

/// Names and values, in the order in which they are sent.
using EventArgList = std::vector<std::pair<std::string, EventValue>>;
using EventArgs = std::optional<EventArgList>;

class IAnalyticsService {
public:
    virtual ~IAnalyticsService() = default;

    virtual void Initialize() = 0;
    virtual void LogEvent(const std::string& eventName, const EventArgs& args) = 0;
    virtual void LogIAPEvent(const std::string& eventName, const EventArgs& args, const Product& product,
                             bool isRestored) = 0;
};

class IAnalyticsManager {
public:
    virtual ~IAnalyticsManager() = default;

    /// A second service of a class is an error, and the first stays.
    virtual void RegisterService(std::unique_ptr<IAnalyticsService> service) = 0;
    virtual void LogEvent(const std::string& eventName, const EventArgs& args) = 0;
    virtual void LogIAPEvent(const std::string& eventName, const EventArgs& args, const Product& product,
                             bool isRestored) = 0;

    template <class Service>
    void Initialize() {
        if (IAnalyticsService* service = Find(typeid(Service))) service->Initialize();
    }

    template <class Service>
    void LogEvent(const std::string& eventName, const EventArgs& args) {
        if (IAnalyticsService* service = Find(typeid(Service))) service->LogEvent(eventName, args);
    }

    template <class Service>
    void LogIAPEvent(const std::string& eventName, const EventArgs& args, const Product& product,
                     bool isRestored) {
        if (IAnalyticsService* service = Find(typeid(Service)))
            service->LogIAPEvent(eventName, args, product, isRestored);
    }

private:
    [[nodiscard]] virtual IAnalyticsService* Find(const std::type_info& type) const = 0;
};

class AnalyticsManager final : public IAnalyticsManager {
public:
    using IAnalyticsManager::LogEvent;
    using IAnalyticsManager::LogIAPEvent;

    void RegisterService(std::unique_ptr<IAnalyticsService> service) override;
    void LogEvent(const std::string& eventName, const EventArgs& args) override;
    void LogIAPEvent(const std::string& eventName, const EventArgs& args, const Product& product,
                     bool isRestored) override;

private:
    [[nodiscard]] IAnalyticsService* Find(const std::type_info& type) const override;

    std::vector<std::unique_ptr<IAnalyticsService>> _serviceTable;
};

}  // namespace glacet::Ombrix::Analytics
