/// The two pages of the infinite-life notice, between which `InfiniteLifeEffectPopup` plays. The notice
/// counts as seen only once the second page has been confirmed.
#pragma once

#include "framework/ui/UiBase.h"
#include "screens/life/UiHudLife.h"

namespace glacet {

class InfiniteLifeNoticePopup final : public UiBase {
public:
    enum class PopupType { Step01, Step02 };

    struct Param : UiParamOf<UiType::InfiniteLifeNotice> {
        InfiniteLifeNoticePopup::PopupType PopupType{};
        Handle<glacet::UiHudLife> UiHudLife;
    };

    using UiBase::UiBase;

    static void Open(PopupType page, UiHudLife* uiHudLife = nullptr);

    void Init() override;
    void Enter() override;

private:
    void OnOkButtonClicked();

    Param _param;
};

}  // namespace glacet
