/// Enters its object, and each component on it, into the bind table of the template. Only what is active when
/// the template is made is entered: hide an element from the controller, not in the template.
///
///     <UiBinder/>                        "Name.Go", "Name.Button", ...
///     <UiBinder key="Other"/>            "Other.Go"
///     <UiBinder groupKey="Row"/>         "Row.Name.Go"
///     <UiBinder groupObject="Row_1"/>    "Row_1.Name.Go"
#pragma once

#include <string>

#include "framework/ui/UiBindContext.h"

namespace glacet {

class UiBinder final : public Component, public IUiBind {
public:
    void Configure(const Properties& properties) override;
    void BindUiComponent(UiBindContext& context) override;

    [[nodiscard]] const std::string& Key() const { return _key.empty() ? Object().name : _key; }
    [[nodiscard]] const std::string& GroupKey() const { return _groupKey; }
    [[nodiscard]] std::string GetBindKey(std::string_view typeKey) const;

private:
    void RegisterBindInfo(UiBindContext& context, Component* component);

    Handle<SceneObject> _groupObject;
    std::string _key;
    std::string _groupKey;
};

}  // namespace glacet
