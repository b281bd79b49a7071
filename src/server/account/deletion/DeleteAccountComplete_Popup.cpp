#include "server/account/deletion/DeleteAccountComplete_Popup.h"

#include "framework/app/CoreServices.h"
#include "framework/app/states/StateMgr.h"
#include "framework/ui/UiMgr.h"

namespace glacet {

void DeleteAccountComplete_Popup::Open(DeleteAccountType type) {
    DeleteCompleteParam param;
    param.PopupType = type;
    CoreServices::Ui()->OpenPopup<DeleteAccountComplete_Popup>(UiType::DeleteAccountComplete, param);
}

void DeleteAccountComplete_Popup::Init() {
    const auto* param = GetParam<DeleteCompleteParam>();
    const bool isApply = param && param->PopupType == DeleteAccountType::Apply;
    Element<SceneObject>("Apply")->SetActive(isApply);
    Element<SceneObject>("Notice")->SetActive(!isApply);

    const auto proceed = [] { CoreServices::State()->Change(State::Title); };
    OnClick("Proceed", proceed);
    if (isApply) OnEscape(proceed);
}

}  // namespace glacet
