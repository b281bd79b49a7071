/// A heart appears, flies onto the lobby's life counter and makes it infinite. The popup then gives way to
/// the second page of the notice.
#pragma once

#include "framework/ui/UiBase.h"
#include "screens/life/UiHudLife.h"

namespace glacet {

class InfiniteLifeEffectPopup final : public UiBase {
public:
    struct Param : UiParamOf<UiType::InfiniteLifeEffect> {
        Handle<glacet::UiHudLife> UiHudLife;
    };

    using UiBase::UiBase;

    void Init() override;
    void Enter() override { StartCoroutine(OnEffectCoroutine()); }

private:
    Routine OnEffectCoroutine();
    Routine MoveHeart();
    void OnEffectFinished();

    Handle<UiHudLife> _counter;
    Animator* _heartAnimator = nullptr;
    SceneObject* _heart = nullptr;
};

}  // namespace glacet
