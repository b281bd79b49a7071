/// One run of the program, with or without a window: its clock, its seed, its settings and its frame loop.
/// There is one runtime at a time. All that it made is gone with it, so tests can start as many as they like.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/core/Clock.h"
#include "platform/core/Random.h"
#include "platform/core/Settings.h"
#include "platform/reactive/Event.h"

namespace glacet {

/// Whose code paths run.
enum class TargetPlatform { Android, Ios, Editor };

/// The `assets` folder beside the running program.
std::filesystem::path DefaultAssetsDir();

struct RuntimeOptions {
    static constexpr std::int64_t kNewYear2026 = 1'767'268'800;

    std::filesystem::path dataDir;
    std::filesystem::path assetsDir = DefaultAssetsDir();
    TargetPlatform platform = TargetPlatform::Android;
    int screenWidth = 720;
    int screenHeight = 1280;
    std::uint64_t seed = 1;
    /// Where the calendar of a run without a window starts. A run in a window has none, and follows the
    /// system's.
    std::optional<std::int64_t> virtualStart = kNewYear2026;
    Settings settings;
};

/// As an owner, the runtime outlives everything else.
class Runtime final : public Owner {
public:
    explicit Runtime(RuntimeOptions options = {});
    ~Runtime();

    static Runtime& Current();

    [[nodiscard]] const RuntimeOptions& Options() const { return _options; }
    [[nodiscard]] bool IsHeadless() const { return _clock.IsVirtual(); }
    /// True from the moment that the components are told that the application quits.
    [[nodiscard]] bool IsQuitting() const { return _isQuitting; }

    /// One frame: `OnFrameStart`, a scene that has loaded, the fixed steps that are due, updates, routines,
    /// tweens, late updates, end-of-frame routines; then what was destroyed is freed.
    void Frame(double seconds = kFixedStep);
    void RunFor(double seconds);

    /// Tells the components that the application has lost or regained the focus, and with it paused or
    /// resumed.
    void SetFocus(bool hasFocus);

    /// Asks whoever runs the frames to stop.
    void RequestQuit() { _isQuitRequested = true; }
    [[nodiscard]] bool IsQuitRequested() const { return _isQuitRequested; }

    /// Keeps `object` until the frame ends, for its code may still be on the stack.
    template <class T>
    void Retire(std::unique_ptr<T> object) {
        _retired.emplace_back(object.release(), [](void* retired) { delete static_cast<T*>(retired); });
    }
    void Retire(std::shared_ptr<void> object) {
        Retire(std::make_unique<std::shared_ptr<void>>(std::move(object)));
    }

    /// Where the outside comes in: touches reach the UI, and finished requests their owners.
    Event<> OnFrameStart;

private:
    friend class Clock;
    friend class Random;
    friend class Settings;
    friend void AtRuntimeEnd(std::function<void()> cleanUp);

    void RunFixedSteps();
    void FreeRetired();

    RuntimeOptions _options;
    Clock _clock;
    Random _random;
    double _unsteppedTime = 0;
    bool _hasFocus = true;
    bool _isQuitting = false;
    bool _isQuitRequested = false;
    /// Owned alone, as nearly all are, a retired object needs no shared count of its own; and both lists
    /// keep their storage, for nearly every frame frees something.
    using Retired = std::unique_ptr<void, void (*)(void*)>;
    std::vector<Retired> _retired;
    std::vector<Retired> _freeing;
    std::vector<std::function<void()>> _cleanUps;
};

}  // namespace glacet
