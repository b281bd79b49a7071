/// The base of the paid items. An item is made when the player arms it, is handed the taps on the board until
/// it has acted once, and costs no move. It belongs to the level.
#pragma once

#include <functional>
#include <string_view>

#include "board/engine/Contexts.h"
#include "board/grid/Cell.h"
#include "platform/core/Lifetime.h"

namespace glacet {

struct HardCurrencyItemModel;

class BaseHardCurrencyItem : public Owner {
public:
    virtual ~BaseHardCurrencyItem() = default;

    void setModel(const HardCurrencyItemModel* model) { _model = model; }
    /// The player owns one, and has reached the level that unlocks it.
    [[nodiscard]] bool isUsable() const;
    /// A tap on any other piece is no tap with the item.
    static bool CanAimAt(const BaseGem* gem);
    /// A tap on that cell.
    void execute(int row, int col);
    /// Whether any piece of the board would take the next tap.
    [[nodiscard]] bool HasTarget() const;
    /// Ends the aiming without having acted.
    void PutDown();

protected:
    /// `itemIDName` is what analytics calls the item.
    BaseHardCurrencyItem(const b_object& obj, std::string_view itemIDName);

    /// Whether a tap on the piece would get the item any further.
    [[nodiscard]] virtual bool Takes(const BaseGem* gem) const = 0;
    /// `gem` is null for an empty cell.
    virtual void OnTap(BaseGem* gem) = 0;

    /// The item is going to act: it reports its use, and takes no further tap.
    void Commit();
    /// Keeps the player off the board for that long, then runs `next`.
    void PlayFor(double seconds, std::function<void()> next);
    /// Shows that the item cannot take this piece. It stays armed.
    void Refuse(BaseGem* gem) const;
    /// Ends the aiming, and tells the screens that the item is done.
    void Finish();

    /// On the board, and under no obstacle.
    static bool IsFree(const BaseGem* gem);
    /// Whether the piece has an obstacle that an item can remove, which is any but a sewer.
    static bool HasRemovableObstacle(const BaseGem* gem);
    /// A killer whale takes its gem along.
    void RemoveObstacleOf(const BaseGem* gem) const;

    GameEngine* const _engine;
    GemContainer* const _container;

private:
    ObstacleObjectFactory* const _obFactory;
    const HardCurrencyItemModel* _model = nullptr;
    std::string_view _itemIDName;
    bool _isCommitted = false;
    bool _isPlaying = false;
};

}  // namespace glacet
