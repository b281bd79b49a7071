#include "framework/ui/UiBinder.h"

#include <fmt/format.h>

#include "platform/core/Strings.h"
#include "platform/scene/Properties.h"

namespace glacet {

void UiBinder::Configure(const Properties& properties) {
    _key = properties.String("key");
    _groupKey = properties.String("groupKey");
    if (properties.Has("groupObject")) _groupObject = properties.Object("groupObject");
}

void UiBinder::BindUiComponent(UiBindContext& context) {
    context.Register({GetBindKey(kObjectBindKind), &Object()});
    for (const auto& owned : Object().Components()) {
        Component* component = owned.get();
        context.Register({GetBindKey(ShortTypeName(typeid(*component))), &Object(), component});
    }
}

std::string UiBinder::GetBindKey(std::string_view typeKey) const {
    const std::string& key = _key.empty() ? Object().name : _key;
    const std::string& group = _groupKey.empty() && _groupObject ? _groupObject->name : _groupKey;
    return group.empty() ? fmt::format("{}.{}", key, typeKey) : fmt::format("{}.{}.{}", group, key, typeKey);
}

}  // namespace glacet
