/// The bar above the board: gems, moves, goals, the boosters, and the offer of five more moves.
#pragma once

#include <span>
#include <vector>

#include "board/data/ClearConditionBoard.h"
#include "platform/scene/Component.h"

namespace glacet {

class Button;
class GameEngine;
class NetResult;
class Text;
class UiHudCurrency;
class UiItemSlot;
class UiMissionGoalSlot;

class Hud_InGame_Top final : public Component {
public:
    void Configure(const Properties& properties) override;

    /// `magicitems` are the boosters that were paid for before the level.
    void Init(GameEngine* engine, std::span<const int> magicitems);

private:
    void ShowMoves(int moves) const;
    void ShowGoals(const GoalList& goals) const;
    void InitBoosters(std::span<const int> magicitems);
    void SelectItem(UiItemSlot* slot);
    void RunMagicItem(int iid) const;
    void ShowExtraMove(bool isEnable) const;
    void Clk_AddMoveBtn();
    void OnAddMoveReply(const NetResult& result);

    UiHudCurrency* _gem = nullptr;
    Text* _move_Text = nullptr;
    Text* _level_Text = nullptr;
    Button* _addMove_Button = nullptr;
    std::vector<UiMissionGoalSlot*> _missions;
    std::vector<UiItemSlot*> _boosters;

    GameEngine* _engine = nullptr;
    /// The slot whose booster is being armed. One that an advertisement gave has none.
    UiItemSlot* _slot = nullptr;
    bool _boughtAdditionalMoveItem = false;
};

}  // namespace glacet
