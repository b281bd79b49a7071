/// The base of every obstacle. An obstacle binds itself to the piece on its cell and follows it, reacts to
/// hits on the pieces that it listens to, and is told the phases of each turn by its factory.
///
/// It belongs to the level, also once it has been removed; it owns its sprites.
#pragma once

#include <string_view>
#include <vector>

#include "board/engine/Contexts.h"
#include "board/grid/GemContainer.h"
#include "board/view/t_util.h"

namespace glacet {

class BaseObstacleObject : public Owner {
public:
    explicit BaseObstacleObject(const b_object& obj);
    virtual ~BaseObstacleObject() = default;

    /// Gives the obstacle its sprite, on the cell that it has been given.
    virtual void setModel(const GemModel* model, SceneObject* parent);
    /// Stores the cell, and shows or hides the obstacle by its row. Its sprites do not move.
    void setPosition(int newRow, int newCol);
    void setRender(bool on);
    /// Binds the obstacle to the piece on its cell, once.
    virtual void execute();

    [[nodiscard]] const GemModel* getModel() const { return _model; }
    [[nodiscard]] bool Is(std::string_view code) const { return _model->gem_type == code; }
    [[nodiscard]] Cell GridCell() const { return {row, col}; }
    /// Whether it keeps its piece from being swapped.
    [[nodiscard]] virtual bool LocksPiece() const { return false; }
    /// Null for a manager, and once the obstacle has faded.
    [[nodiscard]] SceneObject* Skin() const { return _skins.empty() ? nullptr : _skins.front().Get(); }

    // The phases of a turn.
    /// A move has been spent.
    virtual void startTurn() {}
    /// A swap has made a run.
    virtual void switched() { Rebind(); }
    /// Pieces are falling or sliding.
    virtual void moveObject();
    /// The board is at rest in the course of a move; called at every such step.
    virtual void checkTurn() {}
    virtual void endTurn() { Rebind(); }
    virtual void dropped() { Rebind(); }
    virtual void shuffled() { Rebind(); }
    /// The player continues after a failure. True if the obstacle has removed itself.
    virtual bool resurrection() { return false; }
    /// A swap has moved the obstacle's piece there.
    void setKilletTextPosition(int newRow, int newCol) { MoveTo({newRow, newCol}); }

    /// Removes the obstacle, whatever its health, if it is on that cell.
    void kill(int atRow, int atCol);
    /// The goals are met. A second call does nothing.
    virtual void clearGame() { kill(row, col); }
    /// Takes the obstacle out of play at once. Its sprites stay for whatever pop is playing.
    void destroy();
    void DestorySkin();

    /// Dims the obstacle while an item is aimed.
    void Select();
    void unselect();

    int row = -1;
    int col = -1;
    bool IsDestroy = false;

protected:
    /// Makes `_gem` the obstacle's own.
    virtual void Attach() {}
    /// A piece that the obstacle listens to was hit, or has popped.
    virtual void onClear(BaseGem*) {}
    /// Listens to the pieces that are now beside the obstacle.
    virtual void BindNeighbours() {}
    /// How the obstacle goes when it is killed: by default it pops, and is destroyed at once.
    virtual void Remove();
    /// The obstacle has just been destroyed.
    virtual void OnDestroyed() {}
    /// The pop has ended: lets the piece go, and destroys the sprites.
    virtual void onComplete();

    /// Fades the obstacle, holding the turn until `onComplete`.
    void pop();
    void Listen(BaseGem* gem);
    void StopListening(BaseGem* gem);
    void StopListening();
    /// The pieces above, below, left and right, as far as there are any.
    [[nodiscard]] GemList Neighbours() const;
    void MoveTo(Cell cell);

    /// Adds a sprite on the obstacle's cell.
    SceneObject* AddSprite(std::string_view name, float depth = Depth::kObstacle);
    /// Makes the sprite move, and go, with that of the piece. `lift` is in board units, upwards.
    void RideGem(float lift = 0);
    AnimatedSprite* PlayEffect(std::string_view clip, float depth = Depth::kHighEffect) const;
    /// The clip `<code>_Out` of the effect library, where the kind has one, over the obstacle's sprite.
    void PlayLeaving() const;

    const b_object _obj;
    GameEngine* const _engine;
    GemContainer* const _container;
    const GemModel* _model = nullptr;
    SceneObject* _parent = nullptr;
    BaseGem* _gem = nullptr;
    /// The first is the obstacle's main sprite.
    std::vector<Handle<SceneObject>> _skins;

private:
    void FollowGem();
    void Rebind();
    void FadeTo(float alpha, float seconds);

    GemList _heard;
    bool _init = false;
};

}  // namespace glacet
