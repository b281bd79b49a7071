/*
 * Keeps the draw list of the frame last shown beside the one being recorded, so that a frame
 * paints only where the two differ. Each render records the visuals from back to front, finds the
 * regions to paint, hands both to the cache and then to the compositor. The lists change places at
 * the end, which makes the frame just painted the one that the next is compared with.
 */
#include "platform/render/Renderer.h"

#include <cmath>

#include "platform/device/Screen.h"
#include "platform/render/Compositor.h"
#include "platform/render/Damage.h"
#include "platform/render/Painter.h"
#include "platform/render/PictureCache.h"
#include "platform/render/PreparedPictures.h"
#include "platform/render/Sprite.h"

namespace glacet {

struct Renderer::State {
    void Record(const Surface& target);

    PictureCache cache;
    DrawnSprites sprites;
    Compositor compositor;
    DamageFinder damage;
    DrawingOrder visuals;
    DrawList commands;
    DrawList shownCommands;
    Surface shownOn;
    std::vector<PixelRect> regions;
};

void Renderer::State::Record(const Surface& target) {
    const Affine toSurface = WorldToSurface(target.width, target.height);
    commands.clear();
    visuals.Arrange();
    for (const auto& [visual, placement] : visuals.BackToFront()) {
        if (placement.opacity <= 0) continue;
        Painter painter(commands, cache, sprites, toSurface, placement);
        visual->Draw(painter);
    }
    sprites.EndFrame();
    cache.EndFrame();
}

// World y points up and surface y down, hence the negative scale and the offset by the picture's
// height. A screen of 1600 by 900 units on a surface of 1000 by 1000 pixels is scaled by 0.625 to
// 1000 by 563: the upper bar takes 218 rows, and y = 0 lands on 781.
Affine WorldToSurface(int width, int height) {
    const Vec2 room{static_cast<float>(width), static_cast<float>(height)};
    const Vec2 screen = Screen::Size();
    const Vec2 exact = screen * std::min(room.x / screen.x, room.y / screen.y);
    const Vec2 size{std::round(exact.x), std::round(exact.y)};
    const Vec2 bars{std::floor((room.x - size.x) / 2), std::floor((room.y - size.y) / 2)};
    return {{size.x / screen.x, 0}, {0, -size.y / screen.y}, {bars.x, bars.y + size.y}};
}

Renderer::Renderer() : _state(std::make_unique<State>()) {
    PreparedPictures::DecodeFromNowOn();
}
Renderer::~Renderer() = default;

std::span<const PixelRect> Renderer::Render(const Surface& target) {
    State& state = *_state;
    state.Record(target);
    const PixelRect whole{0, 0, target.width, target.height};
    // The last list describes only the surface that it was painted on; another one is painted
    // whole.
    if (state.shownOn == target) {
        const auto damage = state.damage.Find(state.shownCommands, state.commands, whole);
        state.regions.assign(damage.begin(), damage.end());
    } else {
        state.regions = {whole};
    }
    state.cache.ReadShown(state.commands, state.regions);
    state.compositor.Paint(state.commands, state.regions, target);
    state.shownOn = target;
    std::swap(state.commands, state.shownCommands);
    return state.regions;
}

void Renderer::Invalidate() {
    // An empty surface differs from a real target, so the comparison in `Render` fails once.
    _state->shownOn = {};
}

void Renderer::PrefetchAtlasPages() {
    _state->cache.Prefetch(AtlasPages());
}

Bitmap CaptureScreen() {
    const Vec2 display = Screen::DisplaySize();
    Bitmap screen(static_cast<int>(display.x), static_cast<int>(display.y));
    Renderer().Render(screen.AsSurface());
    return screen;
}

bool SaveScreenshot(const std::filesystem::path& file) {
    return CaptureScreen().Save(file);
}

}  // namespace glacet
