/// Changes a value over game time.
///
///     Tween::Move(this, sprite, target, 0.2f).WithEase(Ease::OutQuad).OnComplete([this] { Land(); });
///
/// A tween starts from the value that its target has on the first frame that it runs. It ends, without
/// completing, when its owner dies or its target is destroyed (or null); what must happen in any case belongs
/// in `After`. Of two tweens of the same value, the later one shows.
#pragma once

#include <functional>
#include <memory>

#include "platform/anim/Ease.h"
#include "platform/core/Lifetime.h"
#include "platform/core/Math.h"

namespace glacet {

class Graphic;
class SceneObject;
struct TweenState;

/// Dropping a `Tween` does not stop it.
class Tween {
public:
    Tween() = default;

    /// To a position in the world.
    static Tween Move(Lifetime owner, SceneObject* target, Vec3 to, float seconds);
    /// To a position measured from the target's anchor in its parent.
    static Tween MoveLocal(Lifetime owner, SceneObject* target, Vec3 to, float seconds);
    static Tween Scale(Lifetime owner, SceneObject* target, Vec2 to, float seconds);
    static Tween Rotate(Lifetime owner, SceneObject* target, float toDegrees, float seconds);
    /// The opacity of an object with all its children.
    static Tween Opacity(Lifetime owner, SceneObject* target, float to, float seconds);
    static Tween Tint(Lifetime owner, Graphic* target, Color to, float seconds);
    /// The alpha of one graphic's colour.
    static Tween Fade(Lifetime owner, Graphic* target, float to, float seconds);
    static Tween Value(Lifetime owner, float from, float to, float seconds, std::function<void(float)> apply);

    /// Stops every tween of the object and of its graphics.
    static void KillAll(const SceneObject* target);

    /// The ease is linear unless set.
    Tween& WithEase(Ease ease);
    Tween& WithDelay(float seconds);
    Tween& OnComplete(std::function<void()> callback);

    [[nodiscard]] bool IsRunning() const;
    void Kill();

private:
    explicit Tween(std::weak_ptr<TweenState> state) : _state(std::move(state)) {}

    std::weak_ptr<TweenState> _state;
};

namespace detail {
void AdvanceTweens(double seconds);
void DropTweens();
}  // namespace detail

}  // namespace glacet
