/*
 * Opens real windows on SDL's dummy video driver, feeds them events through SDL's queue and checks
 * where the clicks land in the game. A test opens the window, takes its id from the first window
 * event, resizes it, queues a click and a quit, and only then calls Run, which works through the
 * queue and returns. Input still holds the touch of that last frame afterwards, and the tests read
 * it there.
 */
#include <SDL.h>
#include <gmock/gmock.h>

#include "platform/device/Input.h"
#include "platform/render/Window.h"
#include "support/RuntimeTest.h"

namespace glacet {
namespace {

class WindowTest : public RuntimeTest {
protected:
    // SDL hints belong to the whole process, so the driver would otherwise stay set for later
    // tests.
    ~WindowTest() override { SDL_ResetHint(SDL_HINT_VIDEODRIVER); }

    std::unique_ptr<Window> OpenWith(const char* driver) {
        // The override priority lets this driver win over one named in the environment.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, driver, SDL_HINT_OVERRIDE);
        return Window::Open("Test", error);
    }

    static void Resize(SDL_Point size) {
        // Events are taken off the queue until one from a window gives its id, so this has to come
        // after opening and before Run. An empty queue fails the assertion instead of looping
        // forever.
        SDL_Event event{};
        while (event.type != SDL_WINDOWEVENT) ASSERT_EQ(SDL_PollEvent(&event), 1);
        SDL_SetWindowSize(SDL_GetWindowFromID(event.window.windowID), size.x, size.y);
    }

    /// The window runs one more frame after this.
    static void ClickAndClose(SDL_Point point) {
        // Press and release are both queued before Run starts, so they arrive within one frame;
        // the touch must still count as begun.
        for (const bool isDown : {true, false}) {
            SDL_Event event{.button = {.type = isDown ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP,
                                       .button = SDL_BUTTON_LEFT,
                                       .state = static_cast<Uint8>(isDown ? SDL_PRESSED : SDL_RELEASED),
                                       .x = point.x,
                                       .y = point.y}};
            SDL_PushEvent(&event);
        }
        // The quit goes in last, so that the click is already ahead of it in the queue.
        SDL_Event quit{.type = SDL_QUIT};
        SDL_PushEvent(&quit);
    }

    std::string error;
};

TEST_F(WindowTest, AClickShorterThanAFrameLandsWhereItShouldAtAnySize) {
    struct Case {
        SDL_Point size;
        SDL_Point click;
        std::optional<Vec2> touch;
    };
    // The numbers fit a screen of 720 by 1280 that counts upwards and takes the centre of the
    // clicked pixel. At 360 by 640 the scale is 2: (90 + 0.5) * 2 = 181 and (640 - 160 - 0.5) * 2
    // = 959. At 900 by 640 the picture is 360 wide between bars of 270, so 360 lands as 90 did,
    // while 100 hits a bar and is no touch.
    const Case cases[] = {{{360, 640}, {90, 160}, Vec2{181, 959}},
                          {{900, 640}, {360, 160}, Vec2{181, 959}},
                          {{720, 1600}, {180, 480}, Vec2{180.5f, 959.5f}},
                          {{900, 640}, {100, 160}, std::nullopt}};
    for (const Case& expected : cases) {
        Restart();
        const auto window = OpenWith("dummy");
        ASSERT_TRUE(window) << error;
        Resize(expected.size);
        ClickAndClose(expected.click);
        window->Run(Runtime::Current());

        ASSERT_EQ(Input::TouchBegan(), expected.touch.has_value()) << expected.click.x;
        if (!expected.touch) continue;
        EXPECT_NEAR(Input::Pointer().x, expected.touch->x, 0.01);
        EXPECT_NEAR(Input::Pointer().y, expected.touch->y, 0.01);
    }
}

TEST_F(WindowTest, OnAWideDisplayAnUprightGameLandsClicksBetweenItsBars) {
    options.screenWidth = 1280;
    options.screenHeight = 720;
    options.settings.Set("screen.portrait_only", "true");
    // The picture is as high as the window and starts 437 pixels from the left: 640.5 - 437 =
    // 203.5, and 720 - 360.5 = 359.5. A click at 300 is still in the left bar.
    for (const auto& [click, touch] : {std::pair{SDL_Point{640, 360}, std::optional(Vec2{203.5f, 359.5f})},
                                       {SDL_Point{300, 360}, std::nullopt}}) {
        Restart();
        const auto window = OpenWith("dummy");
        ASSERT_TRUE(window) << error;
        SDL_Event shown{};
        while (shown.type != SDL_WINDOWEVENT) ASSERT_EQ(SDL_PollEvent(&shown), 1);
        SDL_Window* opened = SDL_GetWindowFromID(shown.window.windowID);
        SDL_Point size{};
        SDL_GetWindowSize(opened, &size.x, &size.y);
        // Although the game is upright, the window itself opens wide.
        EXPECT_GT(size.x, size.y);
        // Fixes the size, so that the expected numbers do not depend on the one it opened with.
        SDL_SetWindowSize(opened, 1280, 720);
        ClickAndClose(click);
        window->Run(Runtime::Current());

        ASSERT_EQ(Input::TouchBegan(), touch.has_value()) << click.x;
        if (!touch) continue;
        EXPECT_NEAR(Input::Pointer().x, touch->x, 0.01);
        EXPECT_NEAR(Input::Pointer().y, touch->y, 0.01);
    }
}

TEST_F(WindowTest, WithoutADisplayItSaysSo) {
    // SDL has no driver of this name, so opening gives null and puts the reason in error.
    EXPECT_FALSE(OpenWith("none"));
    EXPECT_THAT(error, testing::HasSubstr("no display"));
}

}  // namespace
}  // namespace glacet
