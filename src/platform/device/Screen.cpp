#include "platform/device/Screen.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Runtime.h"
#include "platform/core/RuntimeLocal.h"
#include "platform/core/Strings.h"

namespace glacet::Screen {
namespace {

/// The density at which the default screen is that of an ordinary phone.
constexpr float kDefaultDpi = 320;
/// The shape of the default screen, which an app laid out upright keeps on a screen wider than tall.
constexpr double kUprightShape = 720.0 / 1280;

struct Pixels {
    int width = 0;
    int height = 0;

    [[nodiscard]] Vec2 Size() const { return {static_cast<float>(width), static_cast<float>(height)}; }
};

/// Stretched across a screen wider than tall, an app laid out upright would lose its top and bottom, so it
/// takes the middle of it at its own shape and the whole height, between bars.
Pixels LaidOut(Pixels display) {
    if (display.width <= display.height || !Settings::Current().Bool("screen.portrait_only")) return display;
    const auto width = static_cast<int>(std::lround(display.height * kUprightShape));
    return {std::max(width, 1), display.height};
}

struct State {
    explicit State(Pixels shown = {Runtime::Current().Options().screenWidth,
                                   Runtime::Current().Options().screenHeight})
        : display(shown), game(LaidOut(shown)) {}

    Pixels display;
    Pixels game;
};

RuntimeLocal<State> state;

/// "left top right bottom", in pixels.
Insets SafeInsets() {
    const auto words = SplitWords(Settings::Current().String("screen.safe_insets"));
    if (words.size() != 4) return {};
    const auto edge = [&](int index) { return ParseFloat(words[index]).value_or(0); };
    return {edge(0), edge(1), edge(2), edge(3)};
}

}  // namespace

int Width() {
    return state->game.width;
}

int Height() {
    return state->game.height;
}

Vec2 Size() {
    return state->game.Size();
}

Vec2 DisplaySize() {
    return state->display.Size();
}

void Resize(int width, int height) {
    *state = State({width, height});
}

Rect SafeArea() {
    const Insets insets = SafeInsets();
    return {insets.left, insets.bottom, Size().x - insets.left - insets.right,
            Size().y - insets.top - insets.bottom};
}

float Dpi() {
    return Settings::Current().Float("screen.dpi", kDefaultDpi);
}

}  // namespace glacet::Screen
