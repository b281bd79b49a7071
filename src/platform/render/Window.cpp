#include "platform/render/Window.h"

#include <chrono>
#include <cstdlib>
#include <thread>

#include <SDL.h>

#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/SdlSubsystems.h"
#include "platform/device/Input.h"
#include "platform/device/Screen.h"
#include "platform/render/ImageFile.h"
#include "platform/render/Renderer.h"
#include "platform/storage/Files.h"

namespace glacet {
namespace {

using SteadyClock = std::chrono::steady_clock;

constexpr auto kFramePeriod =
    std::chrono::duration_cast<SteadyClock::duration>(std::chrono::duration<double>(kFixedStep));
/// After a stall the game goes on from where it was, rather than leaping.
constexpr double kLongestFrame = 0.1;
/// Waking up is most of what a screen at rest costs, so it runs fewer and longer frames until input comes.
constexpr auto kRestBeforeDozing = std::chrono::milliseconds(500);
constexpr int kDozeMilliseconds = 50;
/// Leaves room for the title bar.
constexpr float kShareOfDesktop = 0.92f;
constexpr int kSmallestSide = 160;

bool UsesDriver(std::string_view name) {
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver && driver == name;
}

Vec2 StartingSize() {
    const Vec2 screen = Screen::DisplaySize();
    SDL_Rect desktop{};
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return screen;
    const Vec2 room = Vec2{static_cast<float>(desktop.w), static_cast<float>(desktop.h)} * kShareOfDesktop;
    return screen * std::min({1.0f, room.x / screen.x, room.y / screen.y});
}

/// The game's own picture, for the title bar and the task bar.
constexpr std::string_view kIcon = "art/picture-Icon.png";

void SetIcon(SDL_Window* window) {
    const std::filesystem::path file = Runtime::Current().Options().assetsDir / kIcon;
    const auto bytes = Files::Read(file);
    auto icon = bytes ? DecodeImage(*bytes) : std::nullopt;
    if (!icon) return LogWarning("The window has no icon: {} cannot be read", file.string());
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(icon->pixels.data(), icon->width, icon->height,
                                                              32, icon->width * 4, SDL_PIXELFORMAT_ARGB8888);
    SDL_SetWindowIcon(window, surface);
    SDL_FreeSurface(surface);
}

bool IsOurFormat(const SDL_Surface& surface) {
    return surface.format->format == SDL_PIXELFORMAT_XRGB8888 ||
           surface.format->format == SDL_PIXELFORMAT_ARGB8888;
}

}  // namespace

struct Window::State {
    State() = default;
    State(const State&) = delete;
    State& operator=(const State&) = delete;
    ~State() {
        if (window) SDL_DestroyWindow(window);
        StopSdlSubsystems(SDL_INIT_VIDEO);
    }

    void Handle(const SDL_Event& event, Runtime& runtime);
    void Handle(const SDL_WindowEvent& event, Runtime& runtime);
    void Handle(const SDL_MouseButtonEvent& event) const;
    [[nodiscard]] Vec2 OnScreen(int x, int y) const;
    /// Whether anything was painted.
    bool Show();

    SDL_Window* window = nullptr;
    Renderer renderer;
    /// Drawn into when the display's pixels are laid out otherwise than ours.
    std::optional<Bitmap> staging;
};

void Window::State::Handle(const SDL_Event& event, Runtime& runtime) {
    switch (event.type) {
        case SDL_QUIT: return runtime.RequestQuit();
        case SDL_WINDOWEVENT: return Handle(event.window, runtime);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return Handle(event.button);
        case SDL_MOUSEMOTION: return Input::QueuePointerMove(OnScreen(event.motion.x, event.motion.y));
        case SDL_MOUSEWHEEL: return Input::QueueWheel(event.wheel.preciseY - event.wheel.preciseX);
        case SDL_TEXTINPUT: return Input::QueueText(event.text.text);
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // Only deleting repeats: a held Escape must not close one popup after another.
            const SDL_Keycode key =
                event.key.keysym.sym == SDLK_KP_ENTER ? SDLK_RETURN : event.key.keysym.sym;
            if (event.key.repeat != 0 && key != SDLK_BACKSPACE) return;
            return Input::QueueKey(SDL_GetKeyName(key), event.type == SDL_KEYDOWN);
        }
        default: return;
    }
}

void Window::State::Handle(const SDL_WindowEvent& event, Runtime& runtime) {
    switch (event.event) {
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED: return renderer.Invalidate();
        case SDL_WINDOWEVENT_FOCUS_GAINED: return runtime.SetFocus(true);
        case SDL_WINDOWEVENT_FOCUS_LOST: return runtime.SetFocus(false);
        default: return;
    }
}

void Window::State::Handle(const SDL_MouseButtonEvent& event) const {
    if (event.button != SDL_BUTTON_LEFT) return;
    if (event.state == SDL_RELEASED) return Input::QueueTouchUp();
    const Vec2 point = OnScreen(event.x, event.y);
    const Vec2 screen = Screen::Size();
    if (Rect{0, 0, screen.x, screen.y}.Contains(point)) Input::QueueTouchDown(point);
}

// On a dense display the mouse moves in points, each several pixels wide.
Vec2 Window::State::OnScreen(int x, int y) const {
    SDL_Point points{};
    SDL_Point pixels{};
    SDL_GetWindowSize(window, &points.x, &points.y);
    SDL_GetWindowSizeInPixels(window, &pixels.x, &pixels.y);
    const float density = static_cast<float>(pixels.x) / static_cast<float>(points.x);
    const Vec2 pixel = Vec2{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f} * density;
    return WorldToSurface(pixels.x, pixels.y).Inverse().Apply(pixel);
}

bool Window::State::Show() {
    if ((SDL_GetWindowFlags(window) & SDL_WINDOW_MINIMIZED) != 0) return false;
    SDL_Surface* display = SDL_GetWindowSurface(window);
    if (!display) return false;

    constexpr int kPixelBytes = sizeof(Pixel);
    Surface target{static_cast<Pixel*>(display->pixels), display->w, display->h,
                   display->pitch / kPixelBytes};
    const bool needsStaging = !IsOurFormat(*display);
    if (needsStaging) {
        if (!staging || staging->width != display->w || staging->height != display->h) {
            staging.emplace(display->w, display->h);
        }
        target = staging->AsSurface();
    }

    std::vector<SDL_Rect> changed;
    for (const PixelRect& region : renderer.Render(target)) {
        changed.push_back({region.left, region.top, region.Width(), region.Height()});
    }
    if (changed.empty()) return false;
    if (needsStaging) {
        SDL_ConvertPixels(target.width, target.height, SDL_PIXELFORMAT_XRGB8888, target.pixels,
                          target.stride * kPixelBytes, display->format->format, display->pixels,
                          display->pitch);
    }
    SDL_UpdateWindowSurfaceRects(window, changed.data(), static_cast<int>(changed.size()));
    return true;
}

void Window::SetClass(const char* name) {
    // SDL reads these from the environment alone. One that the player has set stays.
    setenv("SDL_VIDEO_X11_WMCLASS", name, 0);
    setenv("SDL_VIDEO_WAYLAND_WMCLASS", name, 0);
}

std::unique_ptr<Window> Window::Open(const std::string& title, std::string& error) {
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    auto state = std::make_unique<State>();
    // Without a display SDL falls back on a driver that shows nothing; that is only good when asked for.
    const bool hasStarted = StartSdlSubsystems(SDL_INIT_VIDEO);
    if (!hasStarted ||
        ((UsesDriver("offscreen") || UsesDriver("dummy")) && !SDL_GetHint(SDL_HINT_VIDEODRIVER))) {
        error = "there is no display to open a window on (is DISPLAY or WAYLAND_DISPLAY set?)";
        return nullptr;
    }
    // X11 takes our pixels from shared memory. By way of OpenGL they would cost five times the time and
    // memory where there is no GPU; other drivers have no other way.
    if (UsesDriver("x11")) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");

    const Vec2 size = StartingSize();
    state->window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                     static_cast<int>(size.x), static_cast<int>(size.y),
                                     SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!state->window) {
        error = std::string("the window cannot be opened: ") + SDL_GetError();
        return nullptr;
    }
    SDL_SetWindowMinimumSize(state->window, kSmallestSide, kSmallestSide);
    SetIcon(state->window);
    state->renderer.PrefetchAtlasPages();
    return std::make_unique<Window>(std::move(state));
}

Window::Window(std::unique_ptr<State> state) : _state(std::move(state)) {}
Window::~Window() = default;

void Window::Run(Runtime& runtime) {
    auto due = SteadyClock::now();
    auto last = due - kFramePeriod;
    auto lastStir = due;
    while (!runtime.IsQuitRequested()) {
        for (SDL_Event event; SDL_PollEvent(&event) != 0; lastStir = due) _state->Handle(event, runtime);
        runtime.Frame(std::min(std::chrono::duration<double>(due - last).count(), kLongestFrame));
        if (_state->Show()) lastStir = due;
        if (due - lastStir > kRestBeforeDozing) SDL_WaitEventTimeout(nullptr, kDozeMilliseconds);

        // Frames are timed by when they were due, so the jitter of waking up does not show as motion.
        last = due;
        due = std::max(due + kFramePeriod, SteadyClock::now());
        std::this_thread::sleep_until(due);
    }
}

}  // namespace glacet
