/// What one booster or item button offers. The screen makes it, and shares it with the slot.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "board/data/InGameItemData.h"
#include "board/data/ItemData.h"
#include "platform/reactive/Observable.h"

namespace glacet {

struct ItemSlotData {
    enum class State {
        Lock,
        /// A booster to select for coins before the level.
        BuyBooster,
        /// An item offered through the plus button.
        BuyInGameItem,
        /// A booster to buy for gems during the level.
        BuyInGameBooster,
        /// An item that the player owns.
        InGameItem,
        /// A booster chosen before the level, good for one use.
        InGameBooster
    };
    enum class BuyType { None, Gem, Gold };

    /// Either is locked instead while the player is below the level that unlocks it.
    static std::shared_ptr<ItemSlotData> OfBooster(const Engine::ItemData& booster, State offer,
                                                   BuyType buyType, int cost);
    static std::shared_ptr<ItemSlotData> OfItem(const Engine::InGameItemData& item);

    int Iid = 0;
    State state = State::Lock;
    BuyType buyType = BuyType::None;
    int cost = 0;
    /// The level that unlocks it, and whether that is why it is locked.
    int LimitLv = 0;
    bool isLvLock = false;
    /// Else it is a paid item, and has `inGameItemData`.
    bool isBooster = false;
    std::optional<Engine::InGameItemData> inGameItemData;
    /// The price of all the boosters that are selected on the screen.
    ReactiveProperty<std::int64_t> rxTotalCost;
};

}  // namespace glacet
