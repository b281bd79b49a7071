#include "platform/core/Runtime.h"

#include <cmath>

#include <malloc.h>

#include "platform/anim/Routine.h"
#include "platform/anim/Tween.h"
#include "platform/core/Log.h"
#include "platform/core/RuntimeLocal.h"
#include "platform/device/Input.h"
#include "platform/scene/Scene.h"

namespace glacet {
namespace {

Runtime* current = nullptr;

}  // namespace

std::filesystem::path DefaultAssetsDir() {
    std::error_code error;
    return std::filesystem::read_symlink("/proc/self/exe", error).parent_path() / "assets";
}

void AtRuntimeEnd(std::function<void()> cleanUp) {
    Runtime::Current()._cleanUps.push_back(std::move(cleanUp));
}

Runtime::Runtime(RuntimeOptions options)
    : _options(std::move(options)), _clock(_options.virtualStart), _random(_options.seed) {
    if (current) Fatal("There can be only one runtime at a time.");
    current = this;
}

Runtime::~Runtime() {
    _isQuitting = true;
    Scene::Current().Quit();
    EndLifetime();
    detail::DropRoutines();
    detail::DropTweens();
    FreeRetired();
    // A destructor may touch a global that is already gone; that is made anew and goes in its turn.
    while (!_cleanUps.empty()) {
        const auto cleanUp = std::move(_cleanUps.back());
        _cleanUps.pop_back();
        cleanUp();
        FreeRetired();
    }
    OnFrameStart.Clear();
    current = nullptr;
}

Runtime& Runtime::Current() {
    if (!current) Fatal("There is no runtime.");
    return *current;
}

void Runtime::Frame(double seconds) {
    _clock.Advance(seconds);
    Input::BeginFrame();
    OnFrameStart.Raise();

    Scene& scene = Scene::Current();
    const bool changesScene = scene.IsLoading();
    scene.FinishPendingLoad();
    RunFixedSteps();
    scene.Update();
    detail::ResumeRoutines(detail::RoutinePhase::Update);
    detail::AdvanceTweens(_clock.DeltaTime());
    scene.LateUpdate();
    detail::ResumeRoutines(detail::RoutinePhase::EndOfFrame);
    FreeRetired();
    // The scene that went leaves holes all over the heap, which the allocator would keep for good.
    if (changesScene) malloc_trim(0);
}

void Runtime::RunFor(double seconds) {
    for (auto frames = std::llround(std::ceil((seconds - kTimeTolerance) / kFixedStep)); frames > 0;
         --frames) {
        Frame();
    }
}

void Runtime::SetFocus(bool hasFocus) {
    if (std::exchange(_hasFocus, hasFocus) != hasFocus) Scene::Current().NotifyFocus(hasFocus);
}

void Runtime::RunFixedSteps() {
    _unsteppedTime += _clock.DeltaTime();
    // Rounding to the nearest step keeps the jitter of a 60 Hz display from making frames of none or two.
    while (_unsteppedTime > kFixedStep / 2) {
        _unsteppedTime -= kFixedStep;
        Scene::Current().FixedUpdate();
        detail::ResumeRoutines(detail::RoutinePhase::FixedStep);
    }
}

void Runtime::FreeRetired() {
    // A destructor may retire more.
    while (!_retired.empty()) {
        std::swap(_retired, _freeing);
        _freeing.clear();
    }
}

}  // namespace glacet
