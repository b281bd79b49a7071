/*
 * Fills and searches the map from bind keys to elements.
 */
#include "framework/ui/UiBindContext.h"

#include "platform/core/Log.h"

namespace glacet {

void UiBindContext::Register(const UiBindInfo& comp) {
    // An existing entry is left untouched by emplace, which then reports false.
    if (_contextDic.emplace(comp.BindKey, comp).second) return;
    LogError("UICompConText / Register() / Dupilicated BindKey: {}, {}", comp.BindKey, comp.object->name);
}

const UiBindInfo* UiBindContext::Get(std::string_view bindKey) const {
    const auto entry = _contextDic.find(bindKey);
    // Map entries stay in place, so this pointer outlasts later registrations.
    if (entry != _contextDic.end()) return &entry->second;
    LogError("UICompConText / Get() / Not Found BindKey: {}", bindKey);
    return nullptr;
}

}  // namespace glacet
