/*
 * Turns one scene object into bind entries, the object first and then its components, with keys
 * built from an optional group, a name and a kind.
 */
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
    for (const auto& component : Object().Components()) RegisterBindInfo(context, component.get());
}

void UiBinder::RegisterBindInfo(UiBindContext& context, Component* component) {
    // The key uses the component's actual class, so two of one class on an object collide and the
    // first one stays.
    context.Register({GetBindKey(ShortTypeName(typeid(*component))), &Object(), component});
}

std::string UiBinder::GetBindKey(std::string_view typeKey) const {
    // A group key wins over a group object. With neither, the dot before the name is dropped too.
    const std::string& group = GroupKey().empty() && _groupObject ? _groupObject->name : GroupKey();
    return fmt::format("{}{}{}.{}", group, group.empty() ? "" : ".", Key(), typeKey);
}

}  // namespace glacet
