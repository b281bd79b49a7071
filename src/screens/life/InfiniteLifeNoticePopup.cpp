/*
 * Shows one of two pages in the same popup and lets the OK button decide what follows. Page one
 * opens the effect popup and passes the life counter on to it; page two, which the effect opens,
 * stores the seen flag. Leaving before that second OK keeps the flag unset.
 */
#include "screens/life/InfiniteLifeNoticePopup.h"

#include "framework/app/CoreServices.h"
#include "framework/ui/UiMgr.h"
#include "screens/life/InfiniteLifeData.h"
#include "screens/life/InfiniteLifeEffectPopup.h"

namespace glacet {

void InfiniteLifeNoticePopup::Open(PopupType page, UiHudLife* uiHudLife) {
    Param param;
    param.PopupType = page;
    param.UiHudLife = uiHudLife;
    CoreServices::Ui()->OpenPopup<InfiniteLifeNoticePopup>(UiType::InfiniteLifeNotice, param);
}

void InfiniteLifeNoticePopup::Init() {
    // Without a parameter the default stands: the first page and no counter.
    if (const auto* param = GetParam<Param>()) _param = *param;
    OnClick("Button_OK", [this] { OnOkButtonClicked(); });
}

void InfiniteLifeNoticePopup::Enter() {
    Element<SceneObject>("Step01")->SetActive(_param.PopupType == PopupType::Step01);
    Element<SceneObject>("Step02")->SetActive(_param.PopupType == PopupType::Step02);
}

void InfiniteLifeNoticePopup::OnOkButtonClicked() {
    if (_param.PopupType == PopupType::Step02) {
        InfiniteLifeData::SetDidWatchInfiniteLifeNoticePopup(true);
    } else {
        InfiniteLifeEffectPopup::Param param;
        // May be empty; the effect then plays without its flight.
        param.UiHudLife = _param.UiHudLife;
        CoreServices::Ui()->OpenPopup<InfiniteLifeEffectPopup>(UiType::InfiniteLifeEffect, param);
    }
    Close();
}

}  // namespace glacet
