/*
 * Groups the player's messages into rows on entering and hands each row to a `UiMessageSlot`,
 * together with a pointer to this popup. The slots call back to have their row removed once it is
 * answered, and each removal goes through `Refresh`, which keeps the list and the heading in step
 * with `_msgs`.
 */
#include "screens/friends/MessageCenter_Popup.h"

#include <algorithm>

#include "framework/app/CoreServices.h"
#include "platform/ui/ScrollList.h"
#include "platform/ui/Text.h"
#include "screens/friends/UiMessageSlot.h"
#include "server/player/DataMgr.h"

namespace glacet {

void MessageCenter_Popup::Init() {
    _head_Text = Element<Text>("Head_Text");
    _item_Scroll = Element<ScrollList>("Items");
    _item_Scroll->OnUpdateItem.Add(this, &MessageCenter_Popup::UpdateItem);
}

void MessageCenter_Popup::Enter() {
    _msgs = MessageData::Group(CoreServices::Data()->messages);
    Refresh();
}

void MessageCenter_Popup::RemoveMsgIdx(int idx) {
    // An index past the end removes nothing; a negative one is not caught.
    if (idx < std::ssize(_msgs)) _msgs.erase(_msgs.begin() + idx);
    Refresh();
}

// Finds the row's present index at the time of the call; if the kind has no row any more, nothing
// happens.
void MessageCenter_Popup::RemoveRowOf(MessageData::Type type) {
    const auto row = std::ranges::find(_msgs, type, &MessageData::type);
    if (row != _msgs.end()) RemoveMsgIdx(static_cast<int>(row - _msgs.begin()));
}

void MessageCenter_Popup::Refresh() {
    _item_Scroll->SetCount(static_cast<int>(_msgs.size()));
    // Counts rows, not single messages.
    _head_Text->text = fmt::format("Received {} Messages", _msgs.size());
}

void MessageCenter_Popup::UpdateItem(int index, SceneObject& cell) {
    cell.GetComponent<UiMessageSlot>()->Init(index, _msgs.at(index), this);
}

}  // namespace glacet
