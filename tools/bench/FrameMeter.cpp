#include "bench/FrameMeter.h"

#include <algorithm>
#include <ctime>
#include <fstream>
#include <numeric>
#include <string>

#include "platform/core/Runtime.h"
#include "platform/device/Screen.h"

namespace glacet::bench {
namespace {

/// A line of /proc/self/status such as "VmRSS:  51234 kB".
double StatusMegabytes(std::string_view field) {
    std::ifstream status("/proc/self/status");
    constexpr double kKilobytesPerMegabyte = 1024;
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(field)) return std::stod(line.substr(field.size())) / kKilobytesPerMegabyte;
    }
    return 0;
}

}  // namespace

double ThreadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    constexpr double kNanosecond = 1e-9;
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * kNanosecond;
}

double ResidentMegabytes() {
    return StatusMegabytes("VmRSS:");
}

double PeakResidentMegabytes() {
    return StatusMegabytes("VmHWM:");
}

FrameMeter::FrameMeter() : _screen(Screen::Width(), Screen::Height()) {
    // As a window's renderer does.
    _renderer.PrefetchAtlasPages();
    Runtime::Current().OnFrameStart.Add(this, &FrameMeter::OnFrameStart);
}

double FrameMeter::Worst() const {
    return _frames.empty() ? 0 : std::ranges::max(_frames);
}

double FrameMeter::Total() const {
    return std::accumulate(_frames.begin(), _frames.end(), 0.0);
}

// What the last frame left is drawn at the start of the next, so each span holds one frame and its drawing.
void FrameMeter::OnFrameStart() {
    const std::span<const PixelRect> painted = _renderer.Render(_screen.AsSurface());
    const double now = ThreadSeconds();
    if (_mark >= 0) {
        _frames.push_back(now - _mark);
        if (!painted.empty()) ++_paintedFrames;
        for (const PixelRect& region : painted)
            _paintedPixels += std::int64_t{region.Width()} * region.Height();
    }
    _mark = now;
}

}  // namespace glacet::bench
