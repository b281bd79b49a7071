// Every file under assets/ui is built in the running app, so that a mistake in one fails here and not in
// front of a player.
#include <algorithm>

#include <gmock/gmock.h>

#include "framework/ui/UiContext.h"
#include "platform/anim/AnimatedSprite.h"
#include "platform/anim/Animator.h"
#include "platform/audio/Audio.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Template.h"
#include "support/ContentErrors.h"
#include "support/JourneyTest.h"

namespace glacet {
namespace {

/// Leaves out the styles, the clip libraries, and the managers, which the app has built already.
std::vector<std::string> TemplatePaths() {
    // The paths are relative to this folder and lose their extension, which is the form that
    // Instantiate takes: ui/A/B.xml becomes A/B.
    const std::filesystem::path root = DefaultAssetsDir() / "ui";
    std::vector<std::string> paths;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        // A filesystem path converts to std::string by itself on platforms whose native paths use
        // char, but not where they use wchar_t.
        const std::string path = entry.path().lexically_relative(root).replace_extension();
        const bool isSkipped =
            path == "Styles" || path.starts_with("Ani/") || path.starts_with("Prefabs/Core/");
        if (entry.path().extension() == ".xml" && !isSkipped) paths.push_back(path);
    }
    // The order of a directory walk is unspecified. Sorting makes each run build the templates in
    // the same order, so a failure can be repeated.
    std::ranges::sort(paths);
    return paths;
}

using Templates = JourneyTest;

// Builds each template under the title scene's root, runs one frame so that its components get to
// work, and then destroys it. Scenes are left to the next test, which launches the app into them.
TEST_F(Templates, AllBuildWithoutAMistake) {
    Launch();
    ASSERT_TRUE(Drive("until TitleSceneUi"));
    for (const std::string& path : TemplatePaths()) {
        if (path.starts_with("Scenes/")) continue;
        SceneObject* instance = Instantiate(path, Scene::Current().Find("UiRoot"));
        ASSERT_NE(instance, nullptr) << path;
        // A template may destroy itself during its first frame. The handle is taken before the
        // frame so that Destroy isn't given a raw pointer to an object that may be gone.
        const Handle<SceneObject> alive = instance;
        Runtime::Current().Frame();
        Destroy(alive);
        EXPECT_THAT(ContentErrorsIn(log.lines), testing::IsEmpty()) << path;
        // Clearing the log per template keeps one template's mistakes from being blamed on the
        // next.
        log.Clear();
    }
}

TEST_F(Templates, EverySceneLoadsWithoutAMistake) {
    for (const std::string& path : TemplatePaths()) {
        if (!path.starts_with("Scenes/")) continue;
        // Everything after the first slash is the scene's name, so Scenes/Title would launch with
        // --scene Title. Each scene gets a fresh launch, so none depends on what the one before
        // left behind.
        Launch("--scene " + path.substr(path.find('/') + 1));
        Runtime::Current().Frame();
        EXPECT_THAT(ContentErrorsIn(log.lines), testing::IsEmpty()) << path;
        log.Clear();
    }
}

// Guards the two tests above: they pass when ContentErrorsIn finds nothing, which would mean
// little if it missed a kind of mistake. Six are made here, a sprite, a sound, an animator clip, a
// sprite clip, a context key and a scene, and each must add exactly one line.
TEST_F(Templates, AMistakeOfEachKindIsNoticed) {
    Launch();
    RequireSprite("NoSuchSprite");
    Audio::Current().Play("NoSuchSound");
    SceneObject* object = SceneObject::Create("Object");
    object->AddComponent<Animator>()->Play("NoSuchClip");
    auto* effect = object->AddComponent<AnimatedSprite>();
    // The library is set first, so that the missing clip is the mistake reported here.
    effect->SetLibrary("effect");
    effect->Play("NoSuchClip");
    EXPECT_EQ(object->AddComponent<UiContext>()->Get<SceneObject>("NoSuchKey.Go"), nullptr);
    Scene::Current().Load("NoSuchScene");

    EXPECT_EQ(ContentErrorsIn(log.lines).size(), 6u);
    // Removes the deliberate mistakes from the log once they have been counted.
    log.Clear();
}

}  // namespace
}  // namespace glacet
