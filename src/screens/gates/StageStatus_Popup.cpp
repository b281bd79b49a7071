/*
 * Words the news of a key in one of two ways, by whether it was a reward. The button only closes
 * the popup; the callback is left to Exit.
 */
#include "screens/gates/StageStatus_Popup.h"

#include "platform/ui/Text.h"

namespace glacet {

void StageStatus_Popup::Init() {
    // Without a parameter the defaults stay, and the key counts as received.
    if (const auto* param = GetParam<StageStatusParam>()) _param = *param;
    OnClick("Collect_Button", [this] { Close(); });
    SetUi();
}

void StageStatus_Popup::SetUi() const {
    const bool isReward = _param.KeyType == GetKeyType::Reward;
    Element<Text>("Title_Text")->text = isReward ? "Treasure box opened" : "Key Received";
    Element<Text>("Msg_Text")->text =
        isReward ? "You got a key." : "You can unlock a new stage\nby using this key";
    Element<Text>("Congratulations_Text")->text = "Congratulation!";
    Element<Text>("Collect_Button.Btn_Text")->text = isReward ? "Collect" : "Continue";
}

}  // namespace glacet
