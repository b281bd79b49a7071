/*
 * Shows what one continue offer gives in a row of slots. The list turns the offer into pairs of id
 * and count, hides the slots whose id is 0 and passes the other pairs to their slots. A slot
 * forwards its pair to whichever widgets its object has.
 */
#include "screens/continue/InGameContinue_ItemList.h"

#include <array>

#include <fmt/format.h>

#include "platform/scene/Properties.h"
#include "platform/ui/Text.h"
#include "screens/store/UiPackageItem.h"
#include "server/records/CatalogueRecords.h"

namespace glacet {

void InGameContinue_MoveUI::Configure(const Properties& properties) {
    _moveCountText = properties.Ref<Text>("moveCountText");
}

void InGameContinue_MoveUI::UpdateUI(int moveCount) const {
    _moveCountText->text = fmt::format("+{}", moveCount);
}

void InGameContinue_ItemSlot::SetActive(bool enable) const {
    Object().SetActive(enable);
}

void InGameContinue_ItemSlot::UpdateUI(int itemIndex, int itemCount) const {
    if (const auto* moves = Object().GetComponent<InGameContinue_MoveUI>()) moves->UpdateUI(itemCount);
    if (auto* item = Object().GetComponent<UiPackageItem>()) item->Init(itemIndex, itemCount);
}

void InGameContinue_ItemList::Configure(const Properties& properties) {
    _continueItemSlots = properties.Refs<InGameContinue_ItemSlot>("continueItemSlots");
}

void InGameContinue_ItemList::UpdateUI(const InGameContinueData& itemData) const {
    // Moves have no item id; as this one is not 0, their slot is shown whatever the count.
    constexpr int kMoves = -1;
    const std::array gifts{std::pair(itemData.FirstBoostItemId, itemData.FirstBoostItemCount),
                           std::pair(itemData.SecondBoostItemId, itemData.SecondBoostItemCount),
                           std::pair(kMoves, itemData.MoveCount)};
    // Slots match gifts by position, so with only two slots the moves, which come third, are not
    // shown.
    for (std::size_t i = 0; i < std::min(gifts.size(), _continueItemSlots.size()); ++i) {
        const auto [id, count] = gifts.at(i);
        _continueItemSlots[i]->SetActive(id != 0);
        if (id != 0) _continueItemSlots[i]->UpdateUI(id, count);
    }
}

}  // namespace glacet
