#include "platform/device/Screen.h"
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
