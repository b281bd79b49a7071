/*
 * Brings the app from launch to an open lobby, on a backend that serves a level catalogue written
 * for the test, and looks up objects, texts and sprites there. EnterAs has to run first, since the
 * lookups search the containers that are open at that moment.
 */
#include "screens/lobby/LobbyTest.h"

#include <fmt/format.h>

#include "framework/app/CoreServices.h"
#include "framework/ui/UiMgr.h"
#include "platform/storage/Files.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "screens/life/InfiniteLifeData.h"
#include "server/account/AuthMgr.h"
#include "server/player/DataMgr.h"

namespace glacet {

void LobbyTest::EnterAs(std::string_view login, std::initializer_list<std::string_view> backendOptions,
                        std::string options) {
    Json catalogue;
    for (int level = 1; level <= kLastLevel; ++level) {
        const std::string id = std::to_string(level);
        catalogue[id] = {{"gid", id},
                         {"game_level", id},
                         {"mission", "1"},
                         {"star_point_1", 1000},
                         {"star_point_2", 2000},
                         {"star_point_3", 3000}};
    }
    const std::filesystem::path file = dataFolder.Path() / "levels.json";
    ASSERT_TRUE(Files::Write(file, catalogue.dump()));

    options += " --set standin.backend.levels=" + file.string();
    for (const std::string_view option : backendOptions)
        options += fmt::format(" --set standin.backend.{}", option);
    Launch(options);
    ASSERT_TRUE(Drive("until TitleSceneUi"));
    // Subscribed before the login, so that the flag is set as soon as a level is announced. Set
    // after the login, it could come too late to keep the notice away.
    CoreServices::Data()->User.LevelAsObservable().Subscribe(
        this, [](int) { InfiniteLifeData::SetDidWatchInfiniteLifeNoticePopup(true); });
    // A login that is remembered offers no choice.
    const bool isRemembered = AuthMgr::IsCheckAutoLogin();
    // On a later call in the same test the login may be remembered; then `login` is not used and
    // Start_Button leads straight to the lobby.
    ASSERT_TRUE(Drive(isRemembered ? "click Start_Button\nuntil LobbySceneUi"
                                   : fmt::format("# include: common/{}", login)));
}

SceneObject& LobbyTest::Named(std::string_view name) {
    const std::vector<UiContainer*> open = CoreServices::Ui()->Containers();
    // Walks from the back, so a name in a popup wins over the same name in the screen below it.
    for (auto ui = open.rbegin(); ui != open.rend(); ++ui) {
        if (SceneObject* found = (*ui)->Context()->Object().Find(name)) return *found;
    }
    throw std::runtime_error(fmt::format("nothing is named {}", name));
}

std::string LobbyTest::TextOf(std::string_view name, SceneObject* within) {
    // Within a given object the name must exist, as the result of Find is dereferenced unchecked;
    // Named throws instead.
    return (within ? *within->Find(name) : Named(name)).GetComponent<Text>()->text;
}

std::string LobbyTest::SpriteOf(const SceneObject& object) {
    const SpriteRef sprite = object.GetComponent<Image>()->sprite;
    // A hidden object and one without a sprite both give "".
    return sprite && object.IsActiveInHierarchy() ? sprite->name : "";
}

}  // namespace glacet
