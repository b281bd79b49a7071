/*
 * Moves values towards a goal over time for as long as both an owner and a target live. The
 * factory methods wrap reading and writing the value in a function and add a state to the
 * runtime's list, which owns it; a Tween refers to it weakly, so its methods do nothing once the
 * state is gone. AdvanceTweens moves the running states on and afterwards removes those that have
 * ended. A tween is stopped by clearing its owner, which leaves the removal to that sweep.
 */
#include "platform/anim/Tween.h"

#include <optional>
#include <vector>

#include "platform/core/Clock.h"
#include "platform/core/RuntimeLocal.h"
#include "platform/render/Graphic.h"

namespace glacet {

struct TweenState {
    [[nodiscard]] bool IsRunning() const { return owner.IsAlive() && target.IsAlive(); }
    void Advance(double seconds);

    Lifetime owner;
    Lifetime target;
    // Compared by KillAll, never followed. It is null for a tween made by Value, which KillAll
    // therefore passes by.
    const SceneObject* object = nullptr;
    /// Takes the share of the way that has been come.
    std::function<void(float)> apply;
    std::function<void()> onComplete;
    double duration = 0;
    // Negative while a delay is still running.
    double elapsed = 0;
    Ease ease = Ease::Linear;
};

namespace {

RuntimeLocal<std::vector<std::shared_ptr<TweenState>>> tweens;

std::weak_ptr<TweenState> Start(TweenState state) {
    return tweens->emplace_back(std::make_shared<TweenState>(std::move(state)));
}

template <class Value, class Get, class Set>
std::weak_ptr<TweenState> Start(Lifetime owner, const SceneObject* object, Value to, float seconds, Get get,
                                Set set) {
    auto apply = [from = std::optional<Value>(), to, get, set](float share) mutable {
        // The start is read on the first step after any delay, not when the tween is made, so a
        // delayed tween sets out from where the value stands by then.
        if (!from) from = get();
        set(share == 1 ? to : Lerp(*from, to, share));
    };
    return Start(
        {.owner = std::move(owner), .target = object, .object = object, .apply = apply, .duration = seconds});
}

/// `value` is a part of `object`, and so lasts as long as the tween can run.
template <class Value>
std::weak_ptr<TweenState> Start(Lifetime owner, const SceneObject* object, Value& value, Value to,
                                float seconds) {
    return Start(
        std::move(owner), object, to, seconds, [&value] { return value; },
        [&value](Value now) { value = now; });
}

}  // namespace

void TweenState::Advance(double seconds) {
    elapsed += seconds;
    // What a step leaves over after the delay counts as movement: from -0.05 a step of 0.1 goes
    // straight to 0.05.
    if (elapsed < 0) return;
    // A duration of 0 fails this test and jumps to the goal, so the division never meets it.
    if (elapsed + kTimeTolerance < duration)
        return apply(Eased(ease, static_cast<float>(elapsed / duration)));

    apply(1);
    // Asked after the last step, since `apply` may have killed the tween or ended its target, and
    // before the owner is cleared, which would make the answer false. Clearing it ahead of the
    // callback lets the tween already count as ended there.
    const bool isWanted = IsRunning();
    owner = {};
    if (isWanted && onComplete) onComplete();
}

Tween Tween::Move(Lifetime owner, SceneObject* target, Vec3 to, float seconds) {
    // Start and goal are both world positions, written anew at each step, so a parent that moves
    // meanwhile does not shift the path.
    return Tween(Start(
        std::move(owner), target, to, seconds, [target] { return target->WorldPosition(); },
        [target](Vec3 now) { target->SetWorldPosition(now); }));
}

Tween Tween::MoveLocal(Lifetime owner, SceneObject* target, Vec3 to, float seconds) {
    // The check comes first because a reference to a field of the target is taken here. A null
    // target gives an empty Tween, on which the setters and Kill have no effect.
    return target ? Tween(Start(std::move(owner), target, target->transform.position, to, seconds)) : Tween();
}

Tween Tween::Scale(Lifetime owner, SceneObject* target, Vec2 to, float seconds) {
    return target ? Tween(Start(std::move(owner), target, target->transform.scale, to, seconds)) : Tween();
}

Tween Tween::Rotate(Lifetime owner, SceneObject* target, float toDegrees, float seconds) {
    return target ? Tween(Start(std::move(owner), target, target->transform.rotation, toDegrees, seconds))
                  : Tween();
}

Tween Tween::Opacity(Lifetime owner, SceneObject* target, float to, float seconds) {
    return target ? Tween(Start(std::move(owner), target, target->opacity, to, seconds)) : Tween();
}

Tween Tween::Tint(Lifetime owner, Graphic* target, Color to, float seconds) {
    return target ? Tween(Start(std::move(owner), &target->Object(), target->color, to, seconds)) : Tween();
}

Tween Tween::Fade(Lifetime owner, Graphic* target, float to, float seconds) {
    // Drives the alpha alone and leaves the other channels free, whereas Tint writes the whole
    // colour, alpha included.
    return target ? Tween(Start(std::move(owner), &target->Object(), target->color.a, to, seconds)) : Tween();
}

Tween Tween::Value(Lifetime owner, float from, float to, float seconds, std::function<void(float)> apply) {
    auto lerp = [from, to, apply = std::move(apply)](float share) {
        apply(share == 1 ? to : Lerp(from, to, share));
    };
    // The owner serves as target too, because no scene object is involved; its life alone decides.
    return Tween(Start({.owner = owner, .target = owner, .apply = std::move(lerp), .duration = seconds}));
}

void Tween::KillAll(const SceneObject* target) {
    for (const auto& tween : *tweens) {
        // Clears owners but leaves the list as it is, so a completion may call this while
        // AdvanceTweens walks through it. The values stay where they are, and `onComplete` does
        // not run.
        if (target && tween->object == target) tween->owner = {};
    }
}

Tween& Tween::WithEase(Ease ease) {
    if (const auto state = _state.lock()) state->ease = ease;
    return *this;
}

Tween& Tween::WithDelay(float seconds) {
    // Sets the clock instead of adding to it: a second delay replaces the first, and on a tween
    // that has begun the movement runs again after the wait, from the same start.
    if (const auto state = _state.lock()) state->elapsed = -seconds;
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    if (const auto state = _state.lock()) state->onComplete = std::move(callback);
    return *this;
}

bool Tween::IsRunning() const {
    const auto state = _state.lock();
    return state && state->IsRunning();
}

void Tween::Kill() {
    if (const auto state = _state.lock()) state->owner = {};
}

void detail::AdvanceTweens(double seconds) {
    auto& all = *tweens;
    // By index, and only up to the present end: a completion may start others.
    for (std::size_t i = 0, count = all.size(); i < count; ++i) {  // NOLINT(modernize-loop-convert)
        // A completion that starts a tween may make the list reallocate. The state that is running
        // stays in place, as the list holds only pointers to it.
        if (all[i]->IsRunning()) all[i]->Advance(seconds);
    }
    // Removal waits until the loop is done, which keeps its indices valid.
    std::erase_if(all, [](const auto& tween) { return !tween->IsRunning(); });
}

void detail::DropTweens() {
    // The list is emptied before the states are destroyed, so whatever runs during their
    // destruction finds an empty list and not one half cleared.
    std::exchange(*tweens, {}).clear();
}

}  // namespace glacet
