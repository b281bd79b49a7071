#include "platform/device/Screen.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/LayoutGroup.h"
#include "support/UiTest.h"

namespace glacet {
namespace {

using Layout = UiTest;

TEST_F(Layout, ACanvasKeepsCoveringTheScreen) {
    auto& canvas = *BuildCanvas(R"(<Object name="Panel" anchor="stretch"/>)")->GetComponent<Canvas>();
    Screen::Resize(1600, 1200);
    Frames();
    EXPECT_EQ(canvas.Size(), (Vec2{800, 600}));
    EXPECT_EQ(Named("Panel").WorldRect(), (Rect{0, 0, 1600, 1200}));
    EXPECT_FLOAT_EQ(CanvasScaler{.mode = ScreenMatchMode::Expand}.ScaleFor(Screen::Size()), 1.25f);
}

TEST_F(Layout, AnAppLaidOutUprightKeepsItsShapeBetweenBarsOnAWideScreen) {
    Settings::Current().Set("screen.portrait_only", "true");
    BuildCanvas(R"(<Object name="Panel" anchor="stretch"><Image color="#f00"/></Object>)");
    const struct {
        Vec2 display;
        Rect panel;
    } cases[] = {
        {{1600, 1280}, {0, 0, 720, 1280}},
        {{1280, 1600}, {0, 0, 1280, 1600}},
        {{1000, 1000}, {0, 0, 1000, 1000}},
    };
    for (const auto& each : cases) {
        Screen::Resize(static_cast<int>(each.display.x), static_cast<int>(each.display.y));
        Frames();
        EXPECT_EQ(Screen::DisplaySize(), each.display);
        EXPECT_EQ(Named("Panel").WorldRect(), each.panel);

        const Bitmap shot = CaptureScreen();
        ASSERT_EQ(shot.width, static_cast<int>(each.display.x));
        const int bar = static_cast<int>(each.display.x - each.panel.width) / 2;
        const auto at = [&](int x) { return shot.pixels[static_cast<std::size_t>(shot.width) * 10 + x]; };
        EXPECT_EQ(at(bar), 0xffff0000) << each.display.x;
        EXPECT_EQ(at(bar + static_cast<int>(each.panel.width) - 1), 0xffff0000) << each.display.x;
        if (bar > 0) {
            EXPECT_EQ(at(bar - 1) & 0xffffff, 0u) << each.display.x;
        }
    }
}

TEST_F(Layout, AGroupLinesUpItsActiveChildren) {
    BuildCanvas(R"(<Object name="Group" size="400 300"><LayoutGroup spacing="20" columns="2"/>
                     <Object name="A" size="100"/>
                     <Object size="100" active="false"/>
                     <Object name="B" size="200" scale="0.5" anchor="top-left" pivot="0 1"/>
                     <Object name="C" size="100"/>
                   </Object>)");
    using enum LayoutGroup::Direction;
    const struct {
        LayoutGroup::Direction direction;
        TextAlign align;
        Vec2 a, b, c;
    } cases[] = {
        {Row, TextAlign::Center, {-120, 0}, {0, 0}, {120, 0}},
        {Column, TextAlign::TopRight, {150, 100}, {150, -20}, {150, -140}},
        {Grid, TextAlign::Center, {-60, 60}, {60, 60}, {0, -60}},
    };
    for (const auto& each : cases) {
        The<LayoutGroup>("Group").direction = each.direction;
        The<LayoutGroup>("Group").align = each.align;
        Frames();
        EXPECT_EQ(Named("A").WorldRect().Center(), kCentre + each.a);
        EXPECT_EQ(Named("B").WorldRect().Center(), kCentre + each.b);
        EXPECT_EQ(Named("C").WorldRect().Center(), kCentre + each.c);
    }
}

TEST_F(Layout, APanelEasesInToTheLargestSizeThatFits) {
    BuildCanvas(R"(<Use template="Widgets/Panel" name="Tall" size="600 1744"/>
                   <Use template="Widgets/Panel" name="Small" size="600 400"/>)");
    EXPECT_LT(Named("Tall").transform.scale.y, 0.5f);
    RunFor(1);
    EXPECT_FLOAT_EQ(Named("Tall").transform.scale.y, 0.5f);
    EXPECT_FLOAT_EQ(Named("Small").transform.scale.y, 1);
}

}  // namespace
}  // namespace glacet
