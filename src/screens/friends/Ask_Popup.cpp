/*
 * Turns the player's friends into `AskData` entries, shows them two to a row and gathers the ids
 * of those that are ticked. A slot writes its tick into the entry and raises the entry's event,
 * which leads to `Select`. Sending takes two steps: Facebook's dialog for the picked ids, then the
 * dialog's result to the game server, whose answer closes the popup.
 */
#include "screens/friends/Ask_Popup.h"

#include "framework/app/CoreServices.h"
#include "platform/ui/Button.h"
#include "platform/ui/ScrollList.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "screens/friends/FriendRequests.h"
#include "server/net/NetMgr.h"
#include "server/player/DataMgr.h"
#include "server/protocol/Packets.h"

namespace glacet {

void Ask_Popup::Init() {
    if (const auto* param = GetParam<AskPopupParam>()) _type = param->type;
    _selectAll_Toggle = Element<Toggle>("SelectAll_Toggle");
    _send_Button = Element<Button>("Send_Button");
    _send_Button->OnClick.Add(this, &Ask_Popup::Clk_SendBtn);
    _askItem_Scroll = Element<ScrollList>("Items");
    _askItem_Scroll->OnUpdateItem.Add(this, &Ask_Popup::UpdateItem);
}

void Ask_Popup::Enter() {
    Element<Text>("Title_Text")->text = _type == AskType::ForLife ? "Ask For Life" : "Ask For Key";
    const DataMgr& data = *CoreServices::Data();
    for (const Member& member : data.Friends) {
        // The server lists the player among their friends, for the sake of the rankings.
        if (member.Uid == data.User.Uid) continue;
        // Filled in place: a deque does not move its elements when it grows at the end, so
        // pointers to them stay valid.
        AskData& entry = _askDatas.emplace_back();
        entry.name = member.FbFname;
        entry.uid = member.Uid;
        entry.OnSelectToggle.Add(this, &Ask_Popup::Select);
    }
    // Rounds up so that an odd friend still gets a row: five friends make 6 / 2 = 3 rows, four
    // make 5 / 2 = 2.
    _askItem_Scroll->SetCount(static_cast<int>(_askDatas.size() + 1) / 2);
}

// With five friends, row 2 takes entry 4 on the left; entry 5 does not exist, so the right side
// gets null.
void Ask_Popup::UpdateItem(int index, SceneObject& cell) {
    const std::size_t left = 2 * static_cast<std::size_t>(index);
    const std::size_t right = left + 1;
    LogInfo("AskPopup Idx, Left: {}, Right: {}", left, right);
    cell.GetComponent<UiAskGridSlot>()->Init(_selectAll_Toggle, &_askDatas.at(left),
                                             right < _askDatas.size() ? &_askDatas[right] : nullptr);
}

void Ask_Popup::Select(const AskData& data) {
    // Erasing first keeps an id from being listed twice when the same state is reported again.
    std::erase(_selelcts, data.uid);
    if (data.isSelect) _selelcts.push_back(data.uid);
    _send_Button->SetInteractable(!_selelcts.empty());
    LogInfo("Ask_Popup / Select() / SelectCnt: {}", _selelcts.size());
}

void Ask_Popup::Clk_SendBtn() {
    if (_type == AskType::ForLife) {
        return FriendRequests::ShowDialog(_selelcts, FriendRequests::AboutLives(),
                                          {this, &Ask_Popup::RequestLives});
    }
    FriendRequests::ShowDialog(
        _selelcts, {"Please send me keys to help me clear next round.", "Ask Your friends for key"},
        {this, &Ask_Popup::RequestKeys});
}

void Ask_Popup::RequestKeys(const std::string& dialogResult) {
    const DataMgr& data = *CoreServices::Data();
    // The keys are for the box of the zone after the player's own. Without such a box nothing is
    // sent and the popup stays open.
    const TreasureBox* box = FindIn(data.TreasureBoxDic, data.User.LevelZone + 1);
    if (!box) return;

    Protocols::Request_Key packet;
    packet.tid = std::to_string(box->Tid);
    packet.recvURL = dialogResult;
    CoreServices::Net()->Send(packet)->Subscribe(this, [this](const NetMgr::Result&) { Close(); });
}

void Ask_Popup::RequestLives(const std::string& dialogResult) {
    FriendRequests::SendGift("request", dialogResult)->Subscribe(this, [this](const NetMgr::Result&) {
        Close();
    });
}

}  // namespace glacet
