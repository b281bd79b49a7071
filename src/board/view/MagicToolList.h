/// The board's own booster slots. The HUD now draws the boosters, so these show only in a scene that has
/// objects of their names; the engine still learns from them which tool a booster's id stands for.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Lifetime.h"
#include "platform/core/RuntimeLocal.h"

namespace glacet {

class SceneObject;
struct ItemModel;
namespace Engine {
struct ItemData;
}

class MagicToolItem {
public:
    explicit MagicToolItem(int index);

    void setModel(const ItemModel& model);
    /// Shows the slot as open or closed by the player's level. One beyond the fourth is always open.
    void LevelCheck();
    void disable() const;
    void usedItem();
    void Lock();
    void onClick();
    void SetActiveLockObj();

    /// The booster's piece code; empty for a slot without a booster.
    std::string type;
    int idx;
    bool isAdsItem = false;

private:
    Handle<SceneObject> _emptyText;
    Handle<SceneObject> _lockObj;
};

struct MagicToolEvent {
    /// The slot of each booster, by the booster's item id.
    std::map<int, std::shared_ptr<MagicToolItem>> item;
};
inline RuntimeLocal<struct MagicToolEvent> MagicToolEvent;

class MagicToolList {
public:
    /// A slot for each booster among the records, in place of the slots there were.
    void Init_List(const std::vector<Engine::ItemData>& records);
    void lockList() const;
    /// The slots keep no state that a lock would have to undo.
    void activeList() const {}

    [[nodiscard]] const std::vector<std::shared_ptr<MagicToolItem>>& Items() const { return _items; }

private:
    std::vector<std::shared_ptr<MagicToolItem>> _items;
};

}  // namespace glacet
