#include <fmt/format.h>

#include "platform/device/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/ScrollList.h"
#include "support/UiTest.h"

namespace glacet {
namespace {

class Lists : public UiTest {
protected:
    Lists() {
        WriteTemplate("Cell", "<Object><Button/></Object>");
        Button::OnAnyClick().Add(this, [this](Button& button) { clicked.push_back(button.Object().name); });
    }

    /// 400 long, with 1000 lines of 100, each named after its index.
    ScrollList& MakeList(std::string_view attributes = "") {
        auto& list = *BuildCanvas(fmt::format(R"(<Object size="400"><ScrollList cell="Cell" {}/></Object>)",
                                              attributes))
                          ->GetComponentInChildren<ScrollList>();
        list.OnUpdateItem.Add(this, [](int index, SceneObject& cell) { cell.name = std::to_string(index); });
        list.SetCount(1000);
        return list;
    }

    std::vector<std::string> clicked;
};

TEST_F(Lists, ADragScrollsInEveryDirectionAndIsNoClick) {
    const struct {
        const char* attributes;
        Vec2 forward;
    } cases[] = {{"", {0, -1}},
                 {R"(reversed="true")", {0, 1}},
                 {R"(direction="horizontal")", {1, 0}},
                 {R"(direction="horizontal" reversed="true")", {-1, 0}}};
    for (const auto& [attributes, forward] : cases) {
        SCOPED_TRACE(attributes);
        clicked.clear();
        ScrollList& list = MakeList(attributes);
        const Vec2 firstLine = kCentre - forward * 150;
        Tap(firstLine);

        Press(kCentre + forward * 150);
        DragTo(firstLine, 10);
        RunFor(0.5);
        Lift();
        RunFor(0.5);
        EXPECT_NEAR(list.Offset(), 300, 0.01) << "a finger that has stopped gives no momentum";

        Tap(firstLine);
        EXPECT_EQ(clicked, (std::vector<std::string>{"0", "3"}));
    }
}

TEST_F(Lists, AFlickGlidesOnAndIsCaughtWithoutAClick) {
    ScrollList& list = MakeList();
    Press(kCentre);
    DragTo(kCentre + Vec2{0, 180}, 4);
    Lift();
    RunFor(0.3);
    EXPECT_GT(list.Offset(), 400);

    Tap(kCentre);
    EXPECT_FALSE(list.IsGliding());
    EXPECT_TRUE(clicked.empty());
    EXPECT_LE(list.Content()->Children().size(), 5u);
}

TEST_F(Lists, ItSpringsBackAndTheWheelStopsAtTheEnds) {
    ScrollList& list = MakeList();
    Press(kCentre);
    DragTo(kCentre - Vec2{0, 150}, 5);
    EXPECT_LT(list.Offset(), 0);
    Lift();
    RunFor(1);
    EXPECT_EQ(list.Offset(), 0);

    Input::QueuePointerMove(kCentre);
    Input::QueueWheel(-5000);
    Frames();
    EXPECT_EQ(list.Offset(), 1000 * 100 - 400);
    EXPECT_EQ(list.CellAt(999)->WorldRect(), (Rect{200, 300, 400, 100}));
}

TEST_F(Lists, ItMayShrinkWhileItIsBeingFilled) {
    ScrollList& list = MakeList();
    list.OnUpdateItem.Add(this, [&](int index, SceneObject&) {
        ASSERT_LT(index, list.Count());
        if (index == 500) list.SetCount(2);
    });
    list.ScrollTo(500);

    std::vector<std::string> shown;
    for (const SceneObject* cell : list.Content()->Children()) {
        if (cell->IsActiveSelf()) shown.push_back(cell->name);
    }
    std::ranges::sort(shown);
    EXPECT_EQ(shown, (std::vector<std::string>{"0", "1"}));
    EXPECT_EQ(list.Offset(), 0);
}

}  // namespace
}  // namespace glacet
