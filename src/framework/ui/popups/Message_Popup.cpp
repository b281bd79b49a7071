/*
 * Fills the message template from a `MessageParam` and sends both buttons, and the close button
 * too, through `Answer`. Opened without a parameter, it keeps the template's texts, and an answer
 * merely closes it.
 */
#include "framework/ui/popups/Message_Popup.h"

#include "framework/app/CoreServices.h"
#include "framework/ui/UiMgr.h"
#include "platform/ui/Text.h"

namespace glacet {
namespace {

void Relabel(SceneObject* button, const std::string& label) {
    if (label.empty()) return;
    if (auto* text = button->GetComponentInChildren<Text>()) text->text = label;
}

}  // namespace

// A yes runs the given callback; the title and the labels are left to the template.
void Message_Popup::AskToSwitchAccounts(Action<> yesCallback) {
    MessageParam param;
    param.msg = "Do you really want to switch accounts?\nMoving to Title screen.";
    param.yesCallback = std::move(yesCallback);
    CoreServices::Ui()->OpenPopup<Message_Popup>(UiType::Message, param);
}

void Message_Popup::Init() {
    if (const auto* param = GetParam<MessageParam>()) {
        if (!param->title.empty()) Element<Text>("Title_Text")->text = param->title;
        Element<Text>("Msg_Text")->text = param->msg;
        Relabel(Element<SceneObject>("Yes_Button"), param->yesLabel);
        Relabel(Element<SceneObject>("No_Button"), param->noLabel);
        Element<SceneObject>("No_Button")->SetActive(!param->isNotice);
    }
    OnClick("Yes_Button", [this] { Answer(&MessageParam::yesCallback); });
    OnClick("No_Button", [this] { Answer(&MessageParam::noCallback); });
}

// The member pointer selects which callback of the record to run. It runs before `Close`, so it
// still finds this popup open.
void Message_Popup::Answer(Action<> MessageParam::*callback) {
    if (const auto* param = GetParam<MessageParam>()) (param->*callback)();
    Close();
}

}  // namespace glacet
