/// Scenes, screens and widgets are XML files under `assets/ui/`, named by their path without ".xml".
///
///     <Object name="Message_Popup" anchor="stretch">
///       <UiContext IsPopup="true"/>                        a component: its class, and its properties
///       <Object name="Msg_Text" pos="0 40" size="480 200">  a child, drawn over its parent and elder
///       siblings
///         <Text style="Body" text="Hello"/> <UiBinder/>
///       </Object>
///       <Use template="Widgets/Button" name="Yes_Button" pos="0 -140" label="Yes"/>
///       <Repeat count="3" first="1"> <Object name="Star_$i"/> </Repeat>
///     </Object>
///
/// An `Object` takes `name`, `active`, `pos` (x y [z]; y is up), `size`, `scale` (one number or two),
/// `rotation`, `opacity`, `pivot`, `anchor` and `margin`. `anchor` is `center` (the default), `top`,
/// `bottom`, `left`, `right`, `top-left` and the other corners, `stretch`, `stretch-x`, `stretch-y`,
/// `stretch-top` and the other edges, or two or four numbers. The pivot stays in the middle unless it is set.
/// `margin` (left top right bottom) places the object along its stretched axes.
///
/// `Use` puts another template in its place. That template declares its parameters on its root, as
/// `<Param name="label" default="OK"/>`, and reads them as `$label`. The other attributes of a `Use` override
/// those of the root; its components are merged into the root's of the same class; its children are appended.
///
/// `style="A B"` on any element gives it, as defaults, the attributes of those `<Style name="A" .../>` of
/// `Styles.xml`. The root of a scene is `<Scene>`, whose children all become top-level objects.
///
/// A mistake in a template is logged as an error that begins with "Template", which fails the tests.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Strings.h"
#include "platform/scene/Properties.h"
#include "platform/scene/SceneObject.h"

namespace glacet {

/// Values for a template's parameters.
using TemplateArguments = std::map<std::string, std::string, std::less<>>;

bool TemplateExists(std::string_view path);

/// Builds the template as the last child of `parent`, configures its components and wakes those that are
/// active. Gives null when there is no such template.
SceneObject* Instantiate(std::string_view path, SceneObject* parent = nullptr,
                         const TemplateArguments& arguments = {});

/// Builds the objects of a `<Scene>`. All are configured and active before the first one wakes.
void InstantiateScene(std::string_view path);

void RegisterComponent(std::string name, std::function<std::unique_ptr<Component>()> make);

/// Lets templates name these classes, without their namespaces, for the rest of the run.
template <class... Components>
void RegisterComponents() {
    (RegisterComponent(ShortTypeName(typeid(Components)), [] { return std::make_unique<Components>(); }),
     ...);
}

}  // namespace glacet
