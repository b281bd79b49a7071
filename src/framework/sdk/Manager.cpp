/*
 * Keeps at most one live service for each key type, made at once or on first request.
 * `CreateInstance` either makes the service or parks its declaration in the lazy table, `Resolve`
 * turns a parked declaration into a service, and `AddInstance` is the one way into the table of
 * live ones.
 */
#include "framework/sdk/Manager.h"

#include "framework/sdk/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/RuntimeLocal.h"
#include "platform/core/Strings.h"

namespace glacet::Ombrix {
namespace {

RuntimeLocal<Manager> registry;

}  // namespace

Manager& Manager::Instance() {
    return *registry;
}

void Manager::AddInstance(const std::type_info& key, Service service) {
    if (Find(key)) return;
    if (!service.object) return Log::Error("{} instance is null", ShortTypeName(key));
    _managerTable.emplace(key, std::move(service));
}

void Manager::CreateInstance(const ManagerCreationInfo& info) {
    // A ready-made service that is already registered stops here, and so never reaches the check
    // for its empty `create`.
    if (!info.From || !info.To || Find(*info.To) || _lazyManagerTable.contains(*info.To)) return;
    if (info.Lazy) {
        _lazyManagerTable.emplace(*info.To, info);
    } else {
        CreateInstantInternal(info);
    }
}

void Manager::RemoveInstance(const std::type_info& key) {
    if (auto entry = _managerTable.extract(key)) Runtime::Current().Retire(std::move(entry.mapped().object));
}

const Service* Manager::Find(const std::type_info& key) const {
    const auto entry = _managerTable.find(key);
    return entry == _managerTable.end() ? nullptr : &entry->second;
}

void* Manager::Resolve(const std::type_info& key) {
    // The declaration leaves the table before the constructor runs, so a constructor that asks for
    // its own key gets null instead of recursing.
    if (const auto lazy = _lazyManagerTable.extract(key)) CreateInstantInternal(lazy.mapped());
    const Service* service = Find(key);
    return service ? service->object.get() : nullptr;
}

void Manager::CreateInstantInternal(const ManagerCreationInfo& info) {
    if (!info.create) return Log::Error("Failed to create a {} instance.", ShortTypeName(*info.From));
    AddInstance(*info.To, info.create());
}

}  // namespace glacet::Ombrix
