#include "platform/device/Screen.h"

#include "platform/core/Runtime.h"
#include "platform/core/RuntimeLocal.h"
#include "platform/core/Strings.h"

namespace glacet::Screen {
namespace {

/// The density at which the default screen is that of an ordinary phone.
constexpr float kDefaultDpi = 320;

struct State {
    int width = Runtime::Current().Options().screenWidth;
    int height = Runtime::Current().Options().screenHeight;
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
    return state->width;
}

int Height() {
    return state->height;
}

Vec2 Size() {
    return {static_cast<float>(Width()), static_cast<float>(Height())};
}

void Resize(int width, int height) {
    *state = {width, height};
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
