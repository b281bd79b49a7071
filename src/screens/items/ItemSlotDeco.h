/// The parts of an item slot. Decorations wrap each other round the base; showing, hiding and a press each
/// run down the chain from the outside in. The slot owns them all.
#pragma once

#include <cstdint>

#include "platform/reactive/Observable.h"
#include "screens/items/ItemSlotData.h"

namespace glacet {

class Button;
class Image;
class Properties;
class SceneObject;
class Text;

class IItemSlot {
public:
    virtual ~IItemSlot() = default;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual void ClkEvent() = 0;
};

/// The item's picture, and the end of every chain.
class ItemSlotBase final : public IItemSlot {
public:
    void Show() override {}
    void Hide() override {}
    void ClkEvent() override {}

    Image* item_Image = nullptr;
};

/// Shows one object over what it wraps, and swallows presses.
class ItemSlotDeco : public IItemSlot {
public:
    void Show() override;
    void Hide() override;
    void ClkEvent() override {}

    ItemSlotDeco& SetDeco(IItemSlot& slot) {
        _slotBase = &slot;
        return *this;
    }

protected:
    /// Null until the decoration has been part of a chain.
    IItemSlot* _slotBase = nullptr;
    SceneObject* _mark = nullptr;
};

/// A mark with a cover between it and the picture.
class CoverDeco : public ItemSlotDeco {
public:
    void Show() override;
    void Hide() override;

protected:
    SceneObject* _cover_Go = nullptr;
};

/// A slot that opens at a later level shows a padlock and that level; one used up in this level says so.
class LockDeco final : public CoverDeco {
public:
    void Configure(const Properties& properties);
    void Show() override;

    Text* lock_Text = nullptr;
    bool isLevelLock = false;

private:
    SceneObject* _levelLock_Go = nullptr;
    SceneObject* _used_Go = nullptr;
};

/// A press turns the selection on or off, or opens the store if the coins would not last.
class SelectDeco final : public CoverDeco {
public:
    void Configure(const Properties& properties);
    void Show() override;
    void ClkEvent() override;

    [[nodiscard]] bool IsSelect() const { return _isSelect; }
    /// Each change of the selection.
    Observable<bool>& OnClickAsObservable() { return _rxIsSelect; }

    std::int64_t cost = 0;
    std::int64_t totalCost = 0;

private:
    void SetToggle();

    Subject<bool> _rxIsSelect;
    bool _isSelect = false;
};

/// The price tag. A press reports whether the player can pay, and opens the store if not.
class BuyDeco final : public ItemSlotDeco {
public:
    void Configure(const Properties& properties);
    void Show() override;
    void ClkEvent() override;

    Observable<bool>& OnClickAsObservable() { return _rxBuy; }
    /// Turns the price tag red while the player has too little to pay, as a press would find.
    void ShowMeans();

    ItemSlotData::BuyType buyType = ItemSlotData::BuyType::None;
    std::int64_t cost = 0;
    std::int64_t totalCost = 0;

private:
    [[nodiscard]] bool CanPay() const;
    [[nodiscard]] bool CanAfford() const;

    SceneObject* _short_Go = nullptr;
    Image* _currency_Image = nullptr;
    Text* _cost_Text = nullptr;
    Subject<bool> _rxBuy;
};

class PlusBtnDeco final : public ItemSlotDeco {
public:
    /// The plus button answers for as long as `slot` lives.
    void Configure(const Properties& properties, Lifetime slot);
    void ClkEvent() override;
};

/// How many the player owns. A press asks to use one.
class CountDeco final : public ItemSlotDeco {
public:
    void Configure(const Properties& properties);
    void ClkEvent() override;

    Observable<bool>& OnClickAsObservable() { return _rxUseItem; }
    void Dispose() { _rxUseItem.Dispose(); }

    Text* count_Text = nullptr;

private:
    Subject<bool> _rxUseItem;
};

}  // namespace glacet
