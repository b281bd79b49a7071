/// Lets the player pick friends from a list of two columns, and asks those for lives or for keys.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "framework/ui/UiBase.h"
#include "screens/friends/UiAskSlot.h"

namespace glacet {

class Button;
class ScrollList;

class Ask_Popup final : public UiBase {
public:
    enum class AskType { ForLife, ForKey };

    struct AskPopupParam : UiParamOf<UiType::ASk> {
        AskType type = AskType::ForLife;
    };

    using UiBase::UiBase;

    void Init() override;
    void Enter() override;

private:
    void UpdateItem(int index, SceneObject& cell);
    void Select(const AskData& data);
    void Clk_SendBtn();
    void RequestKeys(const std::string& dialogResult);
    void RequestLives(const std::string& dialogResult);

    AskType _type = AskType::ForLife;
    ScrollList* _askItem_Scroll = nullptr;
    Toggle* _selectAll_Toggle = nullptr;
    Button* _send_Button = nullptr;
    /// The slots point into this.
    std::deque<AskData> _askDatas;
    /// The friends' ids, in the order in which they were picked.
    std::vector<std::string> _selelcts;
};

}  // namespace glacet
