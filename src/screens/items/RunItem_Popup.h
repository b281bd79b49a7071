/// Says what to do with the booster or item that is armed, and settles it with the server once it has been
/// used. The board stays touchable under it.
#pragma once

#include "board/engine/GameEngine.h"
#include "framework/ui/UiBase.h"

namespace glacet {

class UiItemSlot;

class RunItem_Popup final : public UiBase {
public:
    struct RunItemParam : UiParamOf<UiType::RunItem> {
        /// Else it is a booster.
        bool isInGameItem = false;
        GameEngine* engine = nullptr;
        int iid = 0;
        /// Null for a booster that an advertisement gave.
        Handle<UiItemSlot> slot;
    };

    explicit RunItem_Popup(UiContext* context);

    /// Arms a booster that an advertisement gave. It costs nothing: the server is told of its use only when
    /// `isClaimed`, for only then has the ad-reward server counted it.
    static void ArmAdBooster(GameEngine& engine, int iid, bool isClaimed);

    void Init() override;
    void Enter() override;

private:
    void Cancel();
    void OnTryInGame(GameEngine::ItemState state, int iid);
    void OnUsed(int iid);
    void SettleAdBooster(int iid);
    void FinishBooster();
    void UpdateSlotState() const;

    RunItemParam _param;
    /// A booster of an advertisement that the ad-reward server has counted.
    bool _isClaimedAdBooster = false;
    Subscription _use;
};

}  // namespace glacet
