/// One piece on one cell: a plain gem, a bring-down piece, a hole, and the base of every special gem.
/// The level owns it, also once it has been destroyed; it owns its sprite and its ice cover.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "board/data/GemDataManager.h"
#include "board/grid/Cell.h"
#include "platform/anim/Tween.h"
#include "platform/reactive/Event.h"

namespace glacet {

class BaseObstacleObject;
class GameEngine;
class IceCover;
class SpriteRenderer;
struct a_object;

class BaseGem : public Owner {
public:
    /// Made through `engine->Level()->Make<...>(engine)`.
    explicit BaseGem(GameEngine* gameEngine);
    virtual ~BaseGem();

    virtual void setObject(const a_object&) {}
    /// Sets a new piece up, and recolours one that has a model. With `change` it keeps its health.
    virtual void setModel(const GemModel* model, bool change, SceneObject* parent);
    /// Takes the model's code as its colour and looks. `type` and `health` stay.
    virtual void changeColor(const GemModel* model, SceneObject* parent);
    /// Plays the end of a piece, or its damage if it has health left. A special gem fires.
    virtual void pop(bool stop, bool special, bool showEffect);
    /// Takes the piece out of play, but not out of the grid: that is `GemContainer::removeGem`.
    virtual void destroy();
    /// Tells a wildcard which colour to clear; other pieces ignore it.
    virtual void setColor(std::string_view) {}

    /// The model's code, whatever an obstacle has made of `type`.
    [[nodiscard]] const std::string& getType() const { return _model->gem_type; }
    [[nodiscard]] const std::string& getColor() const { return color; }
    [[nodiscard]] int getDamage() const { return _model->damage; }
    [[nodiscard]] const GemModel* getModel() const { return _model; }
    /// Null for a hole and for a destroyed piece.
    [[nodiscard]] SceneObject* skin() const { return _skin; }
    [[nodiscard]] Cell GridCell() const { return {row, col}; }
    /// Where the sprite is, or last was.
    [[nodiscard]] Vec2 ScreenPosition() const;
    [[nodiscard]] bool IsShown() const;

    /// Stores the cell, and shows or hides the piece by its row. The sprite does not move.
    void setPosition(int newRow, int newCol);
    /// Makes `x` and `y` the centre of the piece's cell. The sprite does not move.
    void setImagePosition();
    /// Stores the cell, and puts the sprite there at once.
    void setSufflePosition(int newRow, int newCol);
    void setRender(bool on);
    /// Slides the sprite. The tween is dropped, without completing, if the piece is destroyed meanwhile.
    Tween SlideTo(Vec2 screenPosition, float seconds);
    /// What one step of a fall came to.
    enum class FallStep {
        /// Nothing to tell: the piece is on its way, pausing after its touchdown, or at rest.
        None,
        /// The piece has reached its cell, a few steps before the fall is over.
        Touchdown,
        /// The fall is over, and `drEvent` has been raised.
        Landed,
    };
    /// One step of the fall to `destination`.
    FallStep move();

    /// Makes it a goal piece under an ice cover, which moves with the piece's sprite.
    void setClearCondition(bool on);
    /// True if no health is left.
    bool reduceHealth(int damage);

    // Highlights, all of which leave a destroyed or checked piece alone.
    /// One pulse.
    void Select();
    void unselect();
    /// One quick flash.
    void normalToBright();
    void brightToNormal();
    void brightEffect() { normalToBright(); }
    /// Dims the piece until `unselect1`.
    void Select1();
    void unselect1();

    void clearObstacle() { coEvent.Raise(this); }
    void completeDestroyBomb() { onCompleteEvent.Raise(this); }
    void eventCloseFunc() { eventClose.Raise(this); }
    void gemEventPopFunc() { gpEvent.Raise(this); }

    using BaseGemEvent = Event<BaseGem*>;
    /// With the row and the column.
    using DropEventDelegate = Event<BaseGem*, int, int>;
    using ClearObstacleEvent = Event<BaseGem*>;
    using GemEventPop = Event<BaseGem*>;

    /// The pop has come far enough for the piece to be removed or released.
    BaseGemEvent onCompleteEvent;
    /// A special gem has finished its effect.
    BaseGemEvent eventClose;
    /// A fall is over. The engine, which steps the fall, hears of it from `move` after the handlers of this.
    DropEventDelegate drEvent;
    /// The piece was hit.
    ClearObstacleEvent coEvent;
    /// The piece popped or was damaged.
    GemEventPop gpEvent;

    GameEngine* const engine;
    int row = -1;
    int col = -1;
    /// Of the sprite's centre, in board units.
    int x = 0;
    int y = 0;
    /// The code given at creation, unless an obstacle has overwritten it.
    std::string type;
    /// What runs compare.
    std::string color;
    int health = 1;

    bool switchable = true;
    bool canPop = true;
    bool canDrop = true;
    /// The piece may show when it is on a visible row.
    bool isRender = true;
    /// Hits only raise `coEvent`.
    bool extract = false;
    bool noDisappear = false;
    /// A goal piece.
    bool clearCondition = false;
    bool hasObstacle = false;
    BaseObstacleObject* obstacleObject = nullptr;

    /// Taken by a match or a blast of this turn.
    bool Checked = false;
    /// Being swapped.
    bool isSelect = false;
    /// The turn is waiting for this piece to go.
    bool holdingEngine = false;
    bool isDestroy = false;
    /// The runs through the piece, while a match is being collected.
    int rowLen = 0;
    int colLen = 0;

    /// The row that the piece is falling to, or -1.
    int destination = -1;
    bool isMoving = false;
    /// Falling, or landed so lately that `drEvent` is still to come.
    bool movingDelayChecking = false;
    /// The last fall is over.
    bool isDrop = true;

protected:
    /// Gives the piece a sprite of that name, in place of any that it had, at the centre of its cell.
    void LoadSkin(std::string_view key, SceneObject* parent, float depth);
    /// Shrinks and fades the sprite.
    Tween Disappear();

    const GemModel* _model = nullptr;

private:
    // Speeds are in board units a step.
    static constexpr int GRAVITY = 1;
    static constexpr int _maxV = 40;
    static constexpr int kRestSpeed = 2;
    /// The steps between reaching the cell and the end of the fall.
    static constexpr int dropDelay = 5;

    void init(const GemModel* model, bool change, SceneObject* parent);
    void skipBlock();
    void PlaceSkin();
    FallStep Land();
    void PlayPopEffect(bool special, Vec2 position);
    [[nodiscard]] bool CanHighlight() const { return !Checked && _skin; }
    void FadeTo(float alpha, float seconds);
    void Pulse(float seconds);

    Handle<SceneObject> _skin;
    SpriteRenderer* _renderer = nullptr;
    float _skinDepth = 0;
    Tween _fade;
    std::unique_ptr<IceCover> _iceCover;
    int vy = kRestSpeed;
    int _currentDropDelay = dropDelay;
};

}  // namespace glacet
