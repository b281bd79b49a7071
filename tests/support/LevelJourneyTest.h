/// The fixture for journeys through a level. The stand-in backend serves small levels of the test's own, and
/// tutorials are off, so that nothing depends on how the game's levels are designed.
///
///     LaunchAt(20, {.moves = 1}, "--set standin.backend.start_gems=4");
///     ASSERT_TRUE(StartLevel());
#pragma once

#include <string>
#include <vector>

#include "support/JourneyTest.h"

namespace glacet {

/// By default a level of random gems that cannot be won.
struct FixtureLevel {
    static FixtureLevel WonByOneMove() { return {.moves = 3, .goal = "score 1", .stars = "20 40 900000"}; }

    int moves = 20;
    /// As in a level picture.
    std::string goal = "collect r 900";
    std::string stars = "1000 2000 3000";
    /// Members of the level's record to replace, as a JSON object.
    std::string changes = "{}";
    /// The last rows of the picture, and what fills the board above them.
    std::vector<std::string> lastRows{};
    std::string otherRows = ". . . . . . . .";
};

class LevelJourneyTest : public JourneyTest {
protected:
    static constexpr int kLastLevel = 30;
    /// Every booster and item is unlocked from here on.
    static constexpr int kAllUnlocked = 20;

    /// Logs a guest in who has reached `level`, and waits for the lobby. Every level is `fixture`, and no
    /// advertisement shows unasked unless `options` say so.
    void LaunchAt(int level, const FixtureLevel& fixture = {}, std::string_view options = {});

    /// Runs between the launch and the login, when no frame has run yet: the place to spoil a reply.
    virtual void BeforeLogIn() {}

    [[nodiscard]] testing::AssertionResult OpenLevelStart() const;
    /// From the lobby to a board that waits for a tap.
    [[nodiscard]] testing::AssertionResult StartLevel() const;

private:
    int _level = 1;
};

}  // namespace glacet
