#include "support/LevelJourneyTest.h"

#include <fmt/format.h>

#include "board/engine/GameEngine.h"
#include "levels/LevelPicture.h"
#include "platform/storage/Files.h"

namespace glacet {
namespace {

Json RecordOf(int level, const FixtureLevel& fixture) {
    std::string picture = fmt::format("level {}\nmoves {}\ncolors 5\ngoal {}\nstars {}\nboard\n", level,
                                      fixture.moves, fixture.goal, fixture.stars);
    // Fills the board from the top: with two last rows and a Config::ROW of 8, six other rows come
    // first.
    for (auto row = std::ssize(fixture.lastRows); row < Config::ROW; ++row)
        picture += fixture.otherRows + '\n';
    for (const std::string& row : fixture.lastRows) picture += row + '\n';
    Json record = levels::ReadLevelPicture(picture);
    // Replaces whole members of the record; a nested object is not merged with the old one.
    record.update(Json::parse(fixture.changes));
    return record;
}

}  // namespace

void LevelJourneyTest::LaunchAt(int level, const FixtureLevel& fixture, std::string_view options) {
    Json catalogue;
    for (int id = 1; id <= kLastLevel; ++id) catalogue[std::to_string(id)] = RecordOf(id, fixture);
    const std::filesystem::path file = dataFolder.Path() / "levels.json";
    ASSERT_TRUE(Files::Write(file, catalogue.dump()));

    _level = level;
    // The test's own options come last, so that they can override the defaults set here.
    Launch(fmt::format(
        "--set {0}.levels={1} --set {0}.start_level={2} --set {0}.banner_level=0 --set {0}.rectangle_level=0 "
        "--set {0}.interstitial_level=0 --set {0}.promotion_ratio=0 {3}",
        "standin.backend", file.string(), level, options));
    // No frame has run since the launch, so tutorials are off before the login begins.
    GameEngine::Flags->IsTutorial = false;
    BeforeLogIn();
    ASSERT_TRUE(Drive("# include: common/guest"));
    // The life notice is awaited only from level 2 on; at level 1 the journey is already in the
    // lobby.
    if (level == 1) return;
    ASSERT_TRUE(Drive("# include: common/life-notice"));
}

testing::AssertionResult LevelJourneyTest::OpenLevelStart() const {
    return Drive(fmt::format("click Level_{}\nuntil LevelStart", _level));
}

testing::AssertionResult LevelJourneyTest::StartLevel() const {
    const testing::AssertionResult opened = OpenLevelStart();
    // If the level's window did not open, that failure is returned and the play button is never
    // clicked.
    return opened ? Drive("click Play_Button\nuntil ready") : opened;
}

}  // namespace glacet
