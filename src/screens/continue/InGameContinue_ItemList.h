/// What a continue offer gives: up to two kinds of item, and the moves.
#pragma once

#include <vector>

#include "platform/scene/Component.h"

namespace glacet {

class Text;
struct InGameContinueData;

class InGameContinue_MoveUI final : public Component {
public:
    void Configure(const Properties& properties) override;
    void UpdateUI(int moveCount) const;

private:
    Text* _moveCountText = nullptr;
};

/// Shows what its object has the widget for: an item, or the moves.
class InGameContinue_ItemSlot final : public Component {
public:
    void SetActive(bool enable) const;
    void UpdateUI(int itemIndex, int itemCount) const;
};

class InGameContinue_ItemList final : public Component {
public:
    void Configure(const Properties& properties) override;
    void UpdateUI(const InGameContinueData& itemData) const;

private:
    std::vector<InGameContinue_ItemSlot*> _continueItemSlots;
};

}  // namespace glacet
