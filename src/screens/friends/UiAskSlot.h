/// The lines of the ask popup's list. They are used again as it scrolls, so whether a friend is selected is
/// kept in their `AskData`, which the popup owns.
#pragma once

#include <string>

#include "platform/reactive/Event.h"
#include "platform/scene/Component.h"

namespace glacet {

class Toggle;
class UiTmpLocaleSet;

struct AskData {
    std::string name;
    std::string uid;
    bool isSelect = false;
    Event<const AskData&> OnSelectToggle;
};

/// One friend. All of it is the toggle.
class UiAskSlot final : public Component {
public:
    void Configure(const Properties& properties) override;
    /// `toggle` selects all the friends that are in view.
    void Init(Toggle* toggle, AskData* data);

private:
    void OnSelectAll(bool isOn) const;
    void OnChageToggle(bool isToggle) const;

    Toggle* _selelct_Toggle = nullptr;
    UiTmpLocaleSet* _name_Text = nullptr;
    Toggle* _selectAll = nullptr;
    AskData* _data = nullptr;
};

/// Two friends side by side.
class UiAskGridSlot final : public Component {
public:
    void Configure(const Properties& properties) override;
    /// `rightData` may be null.
    void Init(Toggle* selectToggle, AskData* leftData, AskData* rightData) const;

private:
    UiAskSlot* _askSlot_Left = nullptr;
    UiAskSlot* _askSlot_right = nullptr;
};

}  // namespace glacet
