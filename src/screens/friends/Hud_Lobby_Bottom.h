/// The lobby's friends bar, for players who share their Facebook friends: a row of cards between the buttons
/// for messages, the daily spin and invitations. The cards are the friends by level or, while a level is
/// being started, their ranking on it.
#pragma once

#include <memory>
#include <vector>

#include "framework/ui/UiContainer.h"
#include "platform/scene/Component.h"
#include "screens/friends/RankData.h"

namespace glacet {

class Canvas;
class ScrollList;
class Text;

class Hud_Lobby_Bottom final : public Component {
public:
    void Configure(const Properties& properties) override;

    void Init();
    /// Neither does anything without the friends permission.
    void LoadFriendInfo();
    void LoadRankInfo(int level);

private:
    void LateUpdate() override;
    void EnableInviteButton(bool enable);
    /// With 1 the bar is drawn over the newest popup, though not over those that follow it.
    void ChangeOrderOfRankingBar(int topSortingOrder);
    void Show(const std::vector<RankData>& ranks);
    void OnUpdateItem(int index, SceneObject& cell);

    static void Clk_MessageBtn();
    static void Clk_InviteBtn();
    static void Clk_DailySpinBtn();

    Canvas* _rankingBarGroupCanvas = nullptr;
    ScrollList* _rankScroll = nullptr;
    Text* _messageCnt_Text = nullptr;
    SceneObject* _mail_Button = nullptr;
    SceneObject* _mailOff_Button = nullptr;
    SceneObject* _inviteButtonObject = nullptr;
    Handle<UiContainer> _raisedOver;
    /// Shared with the cards, for a bonus may be confirmed after the list has changed.
    std::vector<std::shared_ptr<RankData>> _ranks;
};

}  // namespace glacet
