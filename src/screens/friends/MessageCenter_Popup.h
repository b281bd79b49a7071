/// The friends' messages, a row for each kind. It works on a copy of those that came with the login.
#pragma once

#include <vector>

#include "framework/ui/UiBase.h"
#include "screens/friends/MessageData.h"

namespace glacet {

class ScrollList;
class Text;

class MessageCenter_Popup final : public UiBase {
public:
    using UiBase::UiBase;

    void Init() override;
    void Enter() override;

    void RemoveMsgIdx(int idx);
    /// A row's place changes when one above it goes, but each kind has a row of its own.
    void RemoveRowOf(MessageData::Type type);

private:
    void Refresh();
    void UpdateItem(int index, SceneObject& cell);

    Text* _head_Text = nullptr;
    ScrollList* _item_Scroll = nullptr;
    std::vector<MessageData> _msgs;
};

}  // namespace glacet
