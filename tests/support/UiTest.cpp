/*
 * Gives each toolkit test a temporary assets folder, a restarted runtime and a scripted finger. A
 * test builds templates from XML, looks up the resulting objects by name, then presses, drags and
 * lifts. Building and each movement of the finger run frames before they return, so a test can
 * look at the scene straight after the call.
 */
#include "support/UiTest.h"

#include "platform/core/Log.h"
#include "platform/device/Input.h"
#include "platform/scene/Scene.h"
#include "platform/ui/PlatformComponents.h"

namespace glacet {

UiTest::UiTest() {
    // Only `ui` is a real folder; the shared assets are links inside it and beside it. Templates
    // that a test writes therefore land here and not among the default assets.
    std::filesystem::create_directory(assets.Path() / "ui");
    for (const char* shared : {"art", "fonts", "ui/Widgets", "ui/Styles.xml"}) {
        std::filesystem::create_symlink(DefaultAssetsDir() / shared, assets.Path() / shared);
    }
    options.assetsDir = assets.Path();
    options.screenWidth = static_cast<int>(kCentre.x * 2);
    options.screenHeight = static_cast<int>(kCentre.y * 2);
    Restart();
    RegisterPlatformComponents();
}

void UiTest::WriteTemplate(const std::string& path, std::string_view xml) const {
    assets.Write("ui/" + path + ".xml", xml);
}

SceneObject* UiTest::Build(std::string_view xml) {
    const std::string path = fmt::format("Built{}", ++_builtCount);
    WriteTemplate(path, xml);
    SceneObject* root = Instantiate(path);
    Frames();
    return root;
}

SceneObject* UiTest::BuildCanvas(std::string_view children) {
    return Build(fmt::format("<Object><Canvas/>{}</Object>", children));
}

SceneObject& UiTest::Named(std::string_view name) {
    for (SceneObject* root : Scene::Current().Roots()) {
        if (SceneObject* found = root->Find(name)) return *found;
    }
    Fatal(fmt::format("The test has no object \"{}\".", name));
}

void UiTest::Press(Vec2 point) {
    Input::QueueTouchDown(point);
    Frames();
}

void UiTest::DragTo(Vec2 point, int frames) {
    const Vec2 start = Input::Pointer();
    // With 4 frames the finger stops at 1/4, 2/4 and 3/4 of the way and then exactly at `point`.
    for (int frame = 1; frame <= frames; ++frame) {
        Input::QueuePointerMove(Lerp(start, point, static_cast<float>(frame) / static_cast<float>(frames)));
        Frames();
    }
}

void UiTest::Lift() {
    Input::QueueTouchUp();
    Frames();
}

void UiTest::Tap(Vec2 point) {
    Press(point);
    Lift();
}

}  // namespace glacet
