/// Draws each frame of the current runtime as a window would, and times it on the main thread's CPU clock,
/// which other work on a shared machine does not inflate.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Lifetime.h"
#include "platform/render/Bitmap.h"
#include "platform/render/Renderer.h"

namespace glacet::bench {

/// The main thread's CPU time, in seconds.
double ThreadSeconds();

/// The process's resident memory now and at its highest, in megabytes, from the kernel's accounting.
double ResidentMegabytes();
double PeakResidentMegabytes();

class FrameMeter final : public Owner {
public:
    /// Draws and times every frame from the next one on.
    FrameMeter();

    /// Forgets the frames timed so far.
    void Reset() {
        _frames.clear();
        _paintedFrames = 0;
        _paintedPixels = 0;
    }
    /// Each frame with the drawing of what it left, in seconds.
    [[nodiscard]] const std::vector<double>& Frames() const { return _frames; }
    [[nodiscard]] double Worst() const;
    [[nodiscard]] double Total() const;
    /// Of those frames, how many changed a pixel of the screen, and how many pixels they repainted in all.
    [[nodiscard]] int PaintedFrames() const { return _paintedFrames; }
    [[nodiscard]] std::int64_t PaintedPixels() const { return _paintedPixels; }

private:
    void OnFrameStart();

    Renderer _renderer;
    Bitmap _screen;
    double _mark = -1;
    std::vector<double> _frames;
    int _paintedFrames = 0;
    std::int64_t _paintedPixels = 0;
};

}  // namespace glacet::bench
