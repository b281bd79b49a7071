/// The worst frame of a cascade that empties the whole board, drawn at 720×1280 over the play backdrop.
#include <benchmark/benchmark.h>

#include "bench/FrameMeter.h"
#include "board/Board.h"
#include "board/data/Catalogues.h"
#include "board/engine/GameEngine.h"
#include "bot/Bot.h"
#include "framework/app/GLOBAL_QV.h"
#include "levels/LevelPicture.h"
#include "platform/anim/Routine.h"
#include "platform/core/Runtime.h"
#include "platform/scene/Template.h"
#include "platform/storage/Json.h"
#include "platform/storage/JsonMap.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/PlatformComponents.h"

namespace glacet {
namespace {

constexpr int kLevelWithEveryPiece = 100;
constexpr int kMostCascadeFrames = 60 * 60;

/// A board of four colours with a wild cross bomb in its corner: tapped, it turns every gem of one colour
/// into a cross bomb and fires them all, which clears every row and column. Then all of the board falls in
/// anew and cascades.
constexpr std::string_view kBoardThatEmpties = R"(level 100
moves 20
colors 4
board
.   .   .   .   .   .   .   .
.   .   .   .   .   .   .   .
.   .   .   .   .   .   .   .
.   .   .   .   .   .   .   .
.   .   .   .   .   .   .   .
.   .   .   .   .   .   .   .
.   .   .   .   .   .   .   .
r*+ .   .   .   .   .   .   .
)";

class CascadeStage {
public:
    CascadeStage() {
        RegisterPlatformComponents();
        RegisterBoardComponents();
        GLOBAL_QV->max_level = kLevelWithEveryPiece;
        GameEngine::Flags->IsTutorial = false;

        SceneObject* backdrop = SceneObject::Create("Backdrop");
        backdrop->AddComponent<Canvas>()->sortingOrder = -1;
        auto* image = backdrop->AddComponent<Image>();
        image->SetSprite("Bg_Stage001");
        image->fit = ImageFit::Cover;

        engine = Instantiate(GameEngine::kTemplate)->GetComponent<GameEngine>();
        Catalogues::Load().InitEngine(*engine);
    }

    /// False if the board never waits for a tap.
    bool Load() {
        StartRoutine(engine, engine->LoadLevel(_level, 0));
        return RunUntilWaiting();
    }

    bool RunUntilWaiting() {
        for (int frame = 0; frame < kMostCascadeFrames; ++frame) {
            runtime.Frame();
            if (engine->IsWaitingForTap()) return true;
        }
        return false;
    }

    Runtime runtime;
    GameEngine* engine = nullptr;
    bench::FrameMeter meter;

private:
    LevelData _level = FromJson<LevelData>(levels::ReadLevelPicture(kBoardThatEmpties));
};

void WorstFrameOfFullBoardCascade(benchmark::State& state) {
    CascadeStage stage;
    double worst = 0;
    for ([[maybe_unused]] auto _ : state) {
        if (!stage.Load()) return state.SkipWithError("the board never settles after loading");
        stage.meter.Reset();
        bot::QueueTap({kBottomRow, 0});
        if (!stage.RunUntilWaiting()) return state.SkipWithError("the cascade never ends");
        stage.runtime.Frame();
        state.SetIterationTime(stage.meter.Worst());
        worst = std::max(worst, stage.meter.Worst());
        state.counters["frames"] = static_cast<double>(stage.meter.Frames().size());
    }
    state.counters["worst_ms"] = worst * 1e3;
}

BENCHMARK(WorstFrameOfFullBoardCascade)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace glacet
