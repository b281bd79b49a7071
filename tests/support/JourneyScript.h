/// A journey: the driver's commands, one to a line. These comments also mean something:
///
///     # options: --platform ios      what the app is started with; the first line
///     # include: common/guest        the lines of tests/journeys/common/guest.steps
///     # restart: --seed 2            starts the app again on the same data folder, with these options added
///     # shows: Level 3               some visible text holds these words
///     # hides: Level 4               none does
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "platform/storage/JsonFwd.h"

namespace glacet {

struct JourneyStep {
    [[nodiscard]] testing::AssertionResult Judge(const Json& reply) const;

    /// The line as it was written, and what the driver is told.
    std::string line;
    std::string command;
    std::optional<std::string> text;
    bool isTextWanted = true;
};

/// What happens between one start of the app and its end.
struct JourneyLeg {
    std::vector<std::string> options;
    std::vector<JourneyStep> steps;
};

std::filesystem::path JourneysDir();

/// Never empty. Throws when an included file is missing.
std::vector<JourneyLeg> ParseJourney(std::string_view script);

/// Splits at blanks, except between single or double quotes.
std::vector<std::string> SplitOptions(std::string_view options);

}  // namespace glacet
