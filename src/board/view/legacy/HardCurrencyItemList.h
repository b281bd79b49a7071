/// The board's own bar of paid items, from before the HUD had one. A slot shows only in a scene that has
/// objects of its names.
#pragma once

#include <vector>

#include "platform/core/Lifetime.h"

namespace glacet {

class ObstacleObjectFactory;
class SceneObject;
struct HardCurrencyItemModel;

class HardCurrencyItem {
public:
    void setModel(HardCurrencyItemModel* itemModel);
    /// Shows the count, cut down to the most that a slot holds, or else the plus sign.
    void updateCount();
    void Lock();
    void unlock();
    void useable() { _usable = true; }
    void disable() { _usable = false; }

    [[nodiscard]] bool IsUsable() const { return _usable; }
    [[nodiscard]] bool locked() const { return isRock; }

    HardCurrencyItemModel* model = nullptr;
    /// The slot is locked.
    bool isRock = false;

private:
    void SetLocked(bool isLocked);

    bool _usable = false;
    Handle<SceneObject> _lockClip;
    Handle<SceneObject> _countText;
    Handle<SceneObject> _plusSign;
    Handle<SceneObject> _numBg;
};

class HardCurrencyItemList {
public:
    void initList(const ObstacleObjectFactory* obFactory);
    /// Locks the net when there is nothing to catch.
    void checkTurn();
    void disableList();
    void useableList();
    void onItemRejected() { useableList(); }

    /// Whether the slot of the item is locked. Like the next two, it needs a list of three slots.
    bool checkisUse(int idx);
    void useItme(int idx);
    void buyItemForMobile(int idx);

private:
    HardCurrencyItem& SlotOf(int idx);

    const ObstacleObjectFactory* _obFactory = nullptr;
    std::vector<HardCurrencyItem> _items;
};

}  // namespace glacet
