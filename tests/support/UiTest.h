/// The fixture for the toolkit itself: templates written in the test, the real sprites and fonts, and a
/// finger. The screen is 800 by 1000, so that a unit of a canvas is a pixel.
#pragma once

#include <string>
#include <string_view>

#include "platform/scene/Template.h"
#include "support/RuntimeTest.h"

namespace glacet {

class UiTest : public RuntimeTest {
protected:
    static constexpr Vec2 kCentre{400, 500};

    UiTest();
    void TearDown() override { EXPECT_EQ(log.errors, std::vector<std::string>()); }

    void WriteTemplate(const std::string& path, std::string_view xml) const;
    /// Builds a template at the top of the scene, and runs a frame.
    SceneObject* Build(std::string_view xml);
    /// The same for the children of a canvas.
    SceneObject* BuildCanvas(std::string_view children);

    /// The object of that name, active or not, and its component.
    static SceneObject& Named(std::string_view name);
    template <class T>
    static T& The(std::string_view name) {
        return *Named(name).GetComponent<T>();
    }

    /// Each runs the frames that it takes.
    static void Press(Vec2 point);
    static void DragTo(Vec2 point, int frames = 1);
    static void Lift();
    static void Tap(Vec2 point);

    TemporaryFolder assets;

private:
    int _builtCount = 0;
};

}  // namespace glacet
