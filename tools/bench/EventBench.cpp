/// What subscribing, raising and letting go cost, as pieces and effects do it all the time: each handler,
/// list of handlers, lifetime and tween is a small block of the heap, taken and given back on every line of
/// it. The figures mean something only in a release build.
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "platform/anim/Tween.h"
#include "platform/core/Runtime.h"
#include "platform/reactive/Event.h"
#include "platform/scene/SceneObject.h"

namespace glacet {
namespace {

constexpr int kPieces = 64;

struct Piece final : Owner {
    void OnTurnEnded(int /*turn*/) { ++turns; }

    Event<int> onPopped;
    int turns = 0;
};

/// A board's worth of pieces, each of which hears the end of a turn and has a handler of its own, is made,
/// told, and let go of.
void SubscribeRaiseAndLetGo(benchmark::State& state) {
    Event<int> turnEnded;
    std::vector<std::unique_ptr<Piece>> pieces(kPieces);
    int popped = 0;
    for ([[maybe_unused]] auto _ : state) {
        for (auto& piece : pieces) {
            piece = std::make_unique<Piece>();
            turnEnded.Add(piece.get(), &Piece::OnTurnEnded);
            piece->onPopped.Add(piece.get(), [&popped](int score) { popped += score; });
        }
        turnEnded.Raise(1);
        for (auto& piece : pieces) piece->onPopped.Raise(1);
        for (auto& piece : pieces) turnEnded.Remove(piece.get(), &Piece::OnTurnEnded);
        for (auto& piece : pieces) piece.reset();
    }
    benchmark::DoNotOptimize(popped);
}

/// Each frame a piece's tween begins and another's ends, as a cascade has them.
void TweensBegunAndEnded(benchmark::State& state) {
    Runtime runtime;
    std::vector<SceneObject*> objects;
    for (int i = 0; i < kPieces; ++i) objects.push_back(SceneObject::Create("Piece"));
    constexpr float kSeconds = 0.1f;
    for ([[maybe_unused]] auto _ : state) {
        for (SceneObject* object : objects) Tween::Move(runtime, object, {1, 1}, kSeconds);
        runtime.RunFor(kSeconds * 2);
    }
}

BENCHMARK(SubscribeRaiseAndLetGo)->Unit(benchmark::kMicrosecond);
BENCHMARK(TweensBegunAndEnded)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace glacet
