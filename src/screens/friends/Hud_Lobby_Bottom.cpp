/*
 * Builds the cards of the lobby's friends bar from the player data and shows them in a scrolling
 * list. `LoadFriendInfo` and `LoadRankInfo` both set the bar's drawing order first and then
 * replace the cards through `Show`. `LateUpdate` afterwards keeps the bar raised only while the
 * popup it was raised over is the newest one. `Init` sets up the message and invitation buttons
 * from data that must be there by then.
 */
#include "screens/friends/Hud_Lobby_Bottom.h"

#include "framework/app/CoreServices.h"
#include "framework/ui/UiMgr.h"
#include "platform/core/Clock.h"
#include "platform/scene/Properties.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ScrollList.h"
#include "platform/ui/Text.h"
#include "screens/friends/MessageCenter_Popup.h"
#include "screens/friends/UiRankSlot.h"
#include "screens/spin/DailySpinPopup.h"
#include "server/account/AuthMgr.h"
#include "server/account/facebook/FacebookManager.h"
#include "server/account/facebook/FacebookTools.h"
#include "server/player/DataMgr.h"

namespace glacet {
namespace {

// The rank here is just the place in `Friends`, which is not sorted again: the first card gets 0 +
// 1 = 1.
std::vector<RankData> FriendCards(const DataMgr& data) {
    std::vector<RankData> cards;
    for (const Member& member : data.Friends) {
        cards.push_back({.type = RankData::DataType::User,
                         .rank = static_cast<int>(cards.size()) + 1,
                         .uid = member.Uid,
                         .userName = member.FbFname,
                         .lv = member.GameLevel,
                         .starPoint = member.StarPoint,
                         .waiting = member.waiting,
                         .endTime = Clock::Current().UnixSeconds() + member.waiting});
    }
    return cards;
}

std::vector<RankData> RankingCards(const DataMgr& data, int level) {
    const std::vector<UserRank>* known = FindIn(data.LevelRankDic, level);
    // With no results known for the level, the player gets a single card, whose rank and score
    // stay 0.
    if (!known) return {{.uid = data.User.Uid, .userName = data.User.fb_name}};

    // Sorts a copy, since the player data is const here. Equal scores keep their order from the
    // data but still get different ranks: scores 50, 80, 80 become ranks 1 and 2 for the 80s and 3
    // for the 50.
    std::vector<UserRank> results = *known;
    std::ranges::stable_sort(results, std::greater{}, &UserRank::BestScore);
    std::vector<RankData> cards;
    for (const UserRank& result : results) {
        const auto member = data.FriendDic.find(result.Uid);
        cards.push_back({.rank = static_cast<int>(cards.size()) + 1,
                         .uid = result.Uid,
                         .userName = member == data.FriendDic.end() ? "" : member->second.FbFname,
                         .lv = static_cast<int>(result.Gid),
                         .starPoint = result.StarPoint,
                         .score = result.BestScore});
    }
    return cards;
}

// Relies on `Containers` listing the newest one last; null when nothing is open.
UiContainer* NewestUi() {
    const std::vector<UiContainer*> open = CoreServices::Ui()->Containers();
    return open.empty() ? nullptr : open.back();
}

}  // namespace

void Hud_Lobby_Bottom::Configure(const Properties& properties) {
    _rankingBarGroupCanvas = properties.Ref<Canvas>("rankingBarGroupCanvas");
    _rankScroll = properties.Ref<ScrollList>("rankScroll");
    _messageCnt_Text = properties.Ref<Text>("messageCnt_Text");
    _mail_Button = properties.Object("mail_Button");
    _mailOff_Button = properties.Object("mailOff_Button");
    _inviteButtonObject = properties.Object("inviteButtonObject");
    properties.Ref<Button>("mail_Button")->OnClick.Add(this, Clk_MessageBtn);
    properties.Ref<Button>("invite_Button")->OnClick.Add(this, Clk_InviteBtn);
    properties.Ref<Button>("dailySpin_Button")->OnClick.Add(this, Clk_DailySpinBtn);
}

void Hud_Lobby_Bottom::Init() {
    _rankScroll->OnUpdateItem.Add(this, &Hud_Lobby_Bottom::OnUpdateItem);
    const std::size_t messages = CoreServices::Data()->messages.size();
    _messageCnt_Text->text = std::to_string(messages);
    _mail_Button->SetActive(messages > 0);
    _mailOff_Button->SetActive(messages == 0);
    EnableInviteButton(FacebookManager::Instance()->IsPermission_Friends);
}

// The list gives up the button's width on its right side when the button shows, and gains it when
// the button is hidden. With a width of 100, the right offset changes by -100 or +100. The shift
// is relative to the current offset, so a repeated call moves the edge again.
void Hud_Lobby_Bottom::EnableInviteButton(bool enable) {
    _inviteButtonObject->SetActive(enable);
    const float width = _inviteButtonObject->LocalRect().width;
    Transform& list = _rankScroll->Object().transform;
    list.SetOffsets(list.OffsetMin(), list.OffsetMax() + Vec2{enable ? -width : width, 0});
}

void Hud_Lobby_Bottom::LoadFriendInfo() {
    if (!AuthMgr::IsFbLoginWithFriendPermission()) return;
    ChangeOrderOfRankingBar(0);
    Show(FriendCards(*CoreServices::Data()));
}

void Hud_Lobby_Bottom::LoadRankInfo(int level) {
    if (!AuthMgr::IsFbLoginWithFriendPermission()) return;
    ChangeOrderOfRankingBar(1);
    Show(RankingCards(*CoreServices::Data(), level));
}

// Remembers which popup the bar was raised over, which `LateUpdate` needs from then on; with 0 it
// forgets it, and the bar stays lowered.
void Hud_Lobby_Bottom::ChangeOrderOfRankingBar(int topSortingOrder) {
    _raisedOver = topSortingOrder == 1 ? NewestUi() : nullptr;
    _rankingBarGroupCanvas->sortingOrder = topSortingOrder;
    _rankingBarGroupCanvas->overrideSorting = topSortingOrder == 1;
}

// Compared every frame because popups open and close without telling the bar. One opened later
// makes the bar drop behind; when that one closes, the remembered popup is the newest again and
// the bar returns to the front.
void Hud_Lobby_Bottom::LateUpdate() {
    _rankingBarGroupCanvas->overrideSorting = _raisedOver && _raisedOver == NewestUi();
}

// Makes new objects rather than changing the old ones, so a card that still holds an earlier
// `RankData` is unaffected. `_ranks` must be filled before `SetCount`, as `OnUpdateItem` reads
// from it by index. The list goes back to its start each time.
void Hud_Lobby_Bottom::Show(const std::vector<RankData>& ranks) {
    _ranks.clear();
    for (const RankData& rank : ranks) _ranks.push_back(std::make_shared<RankData>(rank));
    _rankScroll->SetCount(static_cast<int>(_ranks.size()));
    _rankScroll->SetOffset(0);
}

void Hud_Lobby_Bottom::OnUpdateItem(int index, SceneObject& cell) {
    cell.GetComponent<UiRankSlot>()->Init(_ranks.at(index));
}

void Hud_Lobby_Bottom::Clk_MessageBtn() {
    if (CoreServices::Data()->messages.empty()) return;
    CoreServices::Ui()->OpenPopup<MessageCenter_Popup>(UiType::MessageCenter);
}

// Needs only the Facebook login, not the friends permission. The targets are left empty so that
// the player chooses them in the dialog, and the filter limits the choice to people who do not use
// the app yet.
void Hud_Lobby_Bottom::Clk_InviteBtn() {
    if (!AuthMgr::IsFbLogin()) return;
    FacebookTools::AppRequest("", "I want you to play Glacet. Click here to play now!",
                              "Invite your friends to play Glacet!", {"app_non_users"});
}

void Hud_Lobby_Bottom::Clk_DailySpinBtn() {
    CoreServices::Ui()->OpenPopup<DailySpinPopup>(UiType::DailySpin);
}

}  // namespace glacet
