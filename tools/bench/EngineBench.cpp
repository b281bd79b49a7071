/// What a frame costs, with and without drawing. The figures mean something only in a release build.
#include <array>
#include <chrono>
#include <cmath>
#include <thread>

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "board/view/GemLight.h"
#include "platform/anim/AnimatedSprite.h"
#include "platform/anim/Tween.h"
#include "platform/core/Runtime.h"
#include "platform/device/Screen.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Template.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/PlatformComponents.h"

namespace glacet {
namespace {

constexpr int kSide = 8;
constexpr int kCells = kSide * kSide;
constexpr float kCell = 80;
constexpr int kColours = 7;
constexpr float kForever = 1e7f;

/// A play screen: a backdrop, 64 tiles and 64 gems.
class Stage {
public:
    Stage() {
        RegisterPlatformComponents();
        auto* backdrop = AddCanvas(-1)->AddComponent<Image>();
        backdrop->SetSprite("Bg_Stage001");
        backdrop->fit = ImageFit::Cover;

        _board->transform.position = AtDepth(Screen::Size() / 2, 0);
        _board->transform.scale = Vec2{1, 1} * (Screen::Size().x / (kSide * kCell));
        for (int cell = 0; cell < kCells; ++cell) {
            AddToBoard(cell, 1)->AddComponent<SpriteRenderer>()->SetSprite("Ingame_tile");
            gems.push_back(AddToBoard(cell, 0));
            gems.back()->AddComponent<SpriteRenderer>()->SetSprite(fmt::format("G{}", cell % kColours + 1));
        }
    }

    /// Every fourth piece bursts, for ever.
    void AddEffects() {
        for (int cell = 0; cell < kCells; cell += 4) {
            auto* effect = AddToBoard(cell, -1)->AddComponent<AnimatedSprite>();
            effect->SetLibrary("effect");
            effect->OnCompleted.Add(effect, [effect] { effect->Play("NormalPop"); });
            effect->Play("NormalPop");
        }
    }

    static SceneObject* AddDimmedPanel() {
        SceneObject* canvas = AddCanvas(0);
        Instantiate("Widgets/Dimmer", canvas);
        SceneObject* panel = Instantiate("Widgets/Panel", canvas);
        Instantiate("Widgets/Inset", panel);
        Instantiate("Widgets/Button", panel, {{"label", "Play"}});
        return panel;
    }

    /// A scale close to 1 that is new on every frame.
    static Vec2 Pulse() {
        constexpr double kDepth = 0.05;
        constexpr double kRate = 6;
        return Vec2{1, 1} * static_cast<float>(1 + kDepth * std::sin(Clock::Current().GameTime() * kRate));
    }

    void DrawFrame() {
        runtime.Frame();
        benchmark::DoNotOptimize(renderer.Render(_pixels.AsSurface()));
    }

    Runtime runtime;
    Renderer renderer;
    std::vector<SceneObject*> gems;

private:
    static SceneObject* AddCanvas(int sortingOrder) {
        SceneObject* object = SceneObject::Create("Canvas");
        object->AddComponent<Canvas>()->sortingOrder = sortingOrder;
        return object;
    }

    SceneObject* AddToBoard(int cell, float z) {
        const auto place = [](int index) { return (static_cast<float>(index) - (kSide - 1) / 2.0f) * kCell; };
        SceneObject* object = SceneObject::Create("Cell", _board);
        object->transform.position = {place(cell % kSide), place(cell / kSide), z};
        return object;
    }

    SceneObject* _board = SceneObject::Create("Board");
    Bitmap _pixels{Screen::Width(), Screen::Height()};
};

void HeadlessFrameWith300ObjectsAnd64Tweens(benchmark::State& state) {
    constexpr int kObjects = 300;
    Stage stage;
    for (int i = 2 * kCells; i < kObjects; ++i) SceneObject::Create("Other")->AddComponent<SpriteRenderer>();
    for (SceneObject* gem : stage.gems) Tween::Move(stage.runtime, gem, {}, kForever).WithEase(Ease::OutQuad);
    for ([[maybe_unused]] auto _ : state) stage.runtime.Frame();
}

void FrameAtRest(benchmark::State& state) {
    Stage stage;
    Stage::AddDimmedPanel();
    stage.runtime.RunFor(1);
    stage.DrawFrame();
    for ([[maybe_unused]] auto _ : state) stage.DrawFrame();
}

void FrameWithPulsingGems(benchmark::State& state) {
    Stage stage;
    stage.DrawFrame();
    for ([[maybe_unused]] auto _ : state) {
        for (int i = 0; i < state.range(); ++i) stage.gems[i]->transform.scale = Stage::Pulse();
        stage.DrawFrame();
    }
}

/// An idle board with its hint: three gems in a row light up, one second after the other, for ever. With an
/// argument, each frame comes that many milliseconds after the last, as in a window: the CPU time then also
/// counts what the frame costs once the processor's caches have been given to others in between.
void FrameWithAHint(benchmark::State& state) {
    constexpr std::array kHinted{27, 28, 29};
    constexpr float kPulseSeconds = 0.5f;
    const std::chrono::milliseconds pause(state.range());
    Stage stage;
    stage.DrawFrame();
    double nextHint = 0;
    for ([[maybe_unused]] auto _ : state) {
        if (Clock::Current().GameTime() >= nextHint) {
            for (const int gem : kHinted) GemLight::Pulse(*stage.gems[gem], kPulseSeconds);
            nextHint += 2 * kPulseSeconds;
        }
        stage.DrawFrame();
        if (pause.count() > 0) std::this_thread::sleep_for(pause);
    }
}

/// Nothing that moves is at its own size, so all of it is filtered.
void FullRepaintWithEffectsAndPopup(benchmark::State& state) {
    Stage stage;
    stage.AddEffects();
    SceneObject* panel = Stage::AddDimmedPanel();
    stage.DrawFrame();
    for ([[maybe_unused]] auto _ : state) {
        for (SceneObject* gem : stage.gems) gem->transform.scale = Stage::Pulse();
        panel->transform.scale = Stage::Pulse();
        stage.renderer.Invalidate();
        stage.DrawFrame();
    }
}

BENCHMARK(HeadlessFrameWith300ObjectsAnd64Tweens)->Unit(benchmark::kMicrosecond);
BENCHMARK(FrameAtRest)->Unit(benchmark::kMicrosecond);
BENCHMARK(FrameWithPulsingGems)->Arg(kSide)->Arg(kCells)->Unit(benchmark::kMillisecond);
BENCHMARK(FrameWithAHint)->Arg(0)->Unit(benchmark::kMicrosecond);
BENCHMARK(FrameWithAHint)->Arg(16)->Iterations(300)->Unit(benchmark::kMicrosecond);
BENCHMARK(FullRepaintWithEffectsAndPopup)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace glacet
