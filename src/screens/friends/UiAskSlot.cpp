/*
 * Ties each visible toggle to an `AskData` entry. A change by the player goes into the entry and
 * out through its event, while the shared select-all toggle drives the slots that are active.
 */
#include "screens/friends/UiAskSlot.h"

#include "framework/ui/widgets/UiTmpLocaleSet.h"
#include "platform/scene/Properties.h"
#include "platform/ui/Toggle.h"

namespace glacet {

void UiAskSlot::Configure(const Properties& properties) {
    _name_Text = properties.Ref<UiTmpLocaleSet>("name_Text");
    _selelct_Toggle = Object().GetComponent<Toggle>();
    _selelct_Toggle->OnValueChanged().Subscribe(this, &UiAskSlot::OnChageToggle);
}

void UiAskSlot::Init(Toggle* toggle, AskData* data) {
    // Without a friend, what the toggles report meanwhile is not taken for the player's doing.
    _data = nullptr;
    // `Init` runs again whenever the slot is reused, but only the first call finds `_selectAll`
    // null and subscribes; otherwise `OnSelectAll` would run several times per change.
    if (!std::exchange(_selectAll, toggle)) toggle->OnValueChanged().Subscribe(this, &UiAskSlot::OnSelectAll);
    _selelct_Toggle->SetOn(data->isSelect);
    _name_Text->text(data->name);
    _data = data;
}

// Switching select-all off is ignored here. `OnChageToggle` switches it off when a single friend
// is deselected, and the others must stay selected then.
void UiAskSlot::OnSelectAll(bool isOn) const {
    if (isOn && IsActiveAndEnabled()) _selelct_Toggle->SetOn(true);
}

void UiAskSlot::OnChageToggle(bool isToggle) const {
    if (!_data) return;
    _data->isSelect = isToggle;
    _data->OnSelectToggle.Raise(*_data);
    if (!isToggle) _selectAll->SetOn(false);
}

void UiAskGridSlot::Configure(const Properties& properties) {
    _askSlot_Left = properties.Ref<UiAskSlot>("askSlot_Left");
    _askSlot_right = properties.Ref<UiAskSlot>("askSlot_right");
}

// The right slot is hidden for a missing friend and shown again when the row is reused for a full
// pair.
void UiAskGridSlot::Init(Toggle* selectToggle, AskData* leftData, AskData* rightData) const {
    _askSlot_Left->Init(selectToggle, leftData);
    _askSlot_right->Object().SetActive(rightData != nullptr);
    if (rightData) _askSlot_right->Init(selectToggle, rightData);
}

}  // namespace glacet
