/// Draws the scene on the CPU. Each frame the graphics fill a draw list, which is compared with the last, so
/// only what changed is repainted and a screen at rest costs no pixel at all.
#pragma once

#include <filesystem>
#include <memory>
#include <span>

#include "platform/core/Math.h"
#include "platform/render/Bitmap.h"

namespace glacet {

/// Lays the game's screen on a surface of that size: as large as fits, in the middle, between black bars.
Affine WorldToSurface(int width, int height);

class Renderer {
public:
    Renderer();
    ~Renderer();

    /// Brings `target`, which still holds the last frame, up to date, and gives the regions that it painted.
    std::span<const PixelRect> Render(const Surface& target);
    /// Makes the next frame paint everything.
    void Invalidate();
    /// Starts decoding the atlas pages in the background, which a window does as it opens, so that no frame
    /// of play stalls on one.
    void PrefetchAtlasPages();

private:
    struct State;
    std::unique_ptr<State> _state;
};

/// The display as it stands, at its own size: the game's screen, and any bars beside it. It needs no window,
/// and the same scene always gives the same pixels.
Bitmap CaptureScreen();
/// The same as a PNG file; false if that cannot be written.
bool SaveScreenshot(const std::filesystem::path& file);

}  // namespace glacet
