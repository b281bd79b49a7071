/// The gate at the end of a stage. Three keys open it; those that are missing can be asked of friends, or
/// bought with gems. Closing it while it is shut leads back to the lobby.
#pragma once

#include <string>

#include "framework/ui/UiBase.h"
#include "platform/reactive/Event.h"

namespace glacet {

class StageLock_Popup final : public UiBase {
public:
    /// Keys are missing; the same, with the time until a free one; all keys are there.
    enum class State { Unlock, Unlock_Timer, Open };

    struct StageLockParam : UiParamOf<UiType::StageLock> {
        State type = State::Unlock;
        /// The stage whose keys count. The gate leads to the next one.
        int stageLv = 0;
        /// Told whether the gate is open.
        Action<bool> closeCallback;
    };

    using UiBase::UiBase;

    /// Opens the gate popup of a stage in the state that its keys call for.
    static void OpenFor(int stageLv, Action<bool> closeCallback = {});

    void Init() override;
    void Enter() override;
    void Exit() override;

private:
    void SetUi(State type);
    void SetLockSlot(int keyCnt, bool isLock) const;
    void FollowFreeKeyTimer();
    /// What the popup says of a gate that is not the one ahead.
    [[nodiscard]] std::string NotAheadText() const;
    [[nodiscard]] int MissingKeys() const;
    [[nodiscard]] int GetNeedGemCnt() const;

    void Clk_AskBtn();
    void Clk_OpenBtn();
    void Clk_BuyBtn(bool isBuyable);
    void OpenGate();

    StageLockParam _param;
    bool _isOpening = false;
};

}  // namespace glacet
