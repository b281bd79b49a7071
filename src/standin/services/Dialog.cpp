#include "standin/services/Dialog.h"

#include "platform/core/Log.h"
#include "platform/scene/Template.h"
#include "platform/ui/Button.h"
#include "platform/ui/LayoutGroup.h"

namespace glacet::standin {
namespace {

SceneObject& Build(std::string_view path, SceneObject* parent, const TemplateArguments& arguments) {
    SceneObject* object = Instantiate(path, parent, arguments);
    if (!object) Fatal(fmt::format("The template {} is missing.", path));
    return *object;
}

}  // namespace

SceneObject* ShowDialog(const Dialog& dialog) {
    SceneObject& root =
        Build("StandIn/Dialog", nullptr,
              {{"service", dialog.service}, {"title", dialog.title}, {"message", dialog.message}});
    SceneObject* sheet = root.Find("Sheet");
    for (const DialogChoice& choice : dialog.choices) {
        const bool isFirst = &choice == &dialog.choices.front();
        SceneObject& button =
            Build("StandIn/Button", sheet, {{"label", choice.label}, {"colour", isFirst ? "Blue" : "Grey"}});
        button.name = choice.name;
        button.GetComponent<Button>()->OnClick.Add(root, [&root, onChosen = choice.onChosen] {
            root.Destroy();
            onChosen();
        });
    }
    sheet->GetComponent<LayoutGroup>()->Arrange();
    return &root;
}

}  // namespace glacet::standin
