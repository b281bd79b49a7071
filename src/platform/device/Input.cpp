/*
 * Collects what the finger, wheel and keyboard do as it is reported, and hands it over when a
 * frame begins. The queueing functions write only to the waiting side, and the readers look only
 * at the frame's side, so their answers hold until the next `BeginFrame`. Wheel, keys and text
 * pass over all together, while changes of the pointer may wait in their queue for several frames.
 */
#include "platform/device/Input.h"

#include <algorithm>
#include <deque>
#include <utility>
#include <vector>

#include "platform/core/RuntimeLocal.h"

namespace glacet::Input {
namespace {

struct PointerChange {
    enum class Kind { Down, Move, Up };

    Kind kind = Kind::Move;
    Vec2 position;
};

/// What holds for one frame only.
struct Happenings {
    float wheel = 0;
    std::vector<std::string> pressed;
    std::vector<std::string> released;
    std::string text;

    [[nodiscard]] bool IsEmpty() const {
        return wheel == 0 && pressed.empty() && released.empty() && text.empty();
    }
    /// Keeps the storage.
    void Clear() {
        wheel = 0;
        pressed.clear();
        released.clear();
        text.clear();
    }
};

// `queuedChanges` and `queued` are the waiting side; the rest is what the current frame sees.
// `wasDown` is `isDown` of the frame before, and a touch begins or ends where the two differ.
struct State {
    void BeginFrame();
    void TakePointerChanges();

    std::deque<PointerChange> queuedChanges;
    Happenings queued;

    Happenings now;
    Vec2 pointer;
    bool isDown = false;
    bool wasDown = false;
};

RuntimeLocal<State> state;

void State::BeginFrame() {
    // Most frames have nothing to pass on. A swap keeps the lists' storage for the next frame.
    if (!now.IsEmpty() || !queued.IsEmpty()) {
        // This also runs when only `now` holds something, so that last frame's keys go away though
        // nothing new came. After the swap `queued` holds those old events and must be cleared, or
        // they would come back a frame later.
        std::swap(now, queued);
        queued.Clear();
    }
    // Must come before the queue is read, since that may change `isDown`; the other way round no
    // touch would ever begin or end.
    wasDown = isDown;
    TakePointerChanges();
}

// A frame sees the finger where it came down, and where it was dragged to before it lifts, however quick it
// was.
void State::TakePointerChanges() {
    bool hasDragged = false;
    while (!queuedChanges.empty()) {
        const PointerChange change = queuedChanges.front();
        // The lift stays in the queue, so this frame still shows the finger down at its last
        // place. Down, Move and Up queued together take three frames: down, dragged, lifted.
        if (change.kind == PointerChange::Kind::Up && hasDragged) return;
        queuedChanges.pop_front();
        // A lift is queued without a position, so the pointer stays where it last was.
        if (change.kind != PointerChange::Kind::Up) pointer = change.position;
        if (change.kind != PointerChange::Kind::Move) {
            // A press or a lift ends what this frame takes. Any changes behind it wait, so a press
            // and its lift cannot cancel out within one frame.
            isDown = change.kind == PointerChange::Kind::Down;
            return;
        }
        // Moves with the finger up are run together into the last position and do not hold
        // anything back.
        hasDragged = isDown;
    }
}

}  // namespace

void BeginFrame() {
    state->BeginFrame();
}

std::optional<Vec2> Touch() {
    return state->isDown ? std::optional(state->pointer) : std::nullopt;
}

bool TouchBegan() {
    return state->isDown && !state->wasDown;
}

bool TouchEnded() {
    return !state->isDown && state->wasDown;
}

Vec2 Pointer() {
    return state->pointer;
}

float Wheel() {
    return state->now.wheel;
}

bool KeyPressed(std::string_view key) {
    return std::ranges::count(state->now.pressed, key) > 0;
}

bool KeyReleased(std::string_view key) {
    return std::ranges::count(state->now.released, key) > 0;
}

const std::string& TypedText() {
    return state->now.text;
}

void QueueTouchDown(Vec2 position) {
    state->queuedChanges.push_back({PointerChange::Kind::Down, position});
}

void QueuePointerMove(Vec2 position) {
    state->queuedChanges.push_back({PointerChange::Kind::Move, position});
}

void QueueTouchUp() {
    state->queuedChanges.push_back({PointerChange::Kind::Up});
}

void QueueWheel(float notches) {
    state->queued.wheel += notches;
}

// Presses and releases are listed apart, so a key tapped between two frames counts as both pressed
// and released in the same frame.
void QueueKey(std::string key, bool isDown) {
    (isDown ? state->queued.pressed : state->queued.released).push_back(std::move(key));
}

void QueueText(std::string text) {
    state->queued.text += text;
}

// Only the pointer's queue can outlast a frame; wheel, keys and text go over whole at the next
// `BeginFrame`.
bool HasQueuedChanges() {
    return !state->queuedChanges.empty();
}

}  // namespace glacet::Input
