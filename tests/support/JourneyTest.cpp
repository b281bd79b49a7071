/*
 * Runs the whole app headless in the test's process and feeds it journey steps through the driver.
 * Launch makes the app, Drive and StateAt then act on it, and the destructor ends it before
 * searching the log for content errors.
 */
#include "support/JourneyTest.h"

#include <gmock/gmock.h>

#include "drive/Driver.h"
#include "drive/Sight.h"
#include "platform/inject/Container.h"
#include "support/ContentErrors.h"
#include "support/JourneyScript.h"

namespace glacet {

JourneyTest::~JourneyTest() {
    // Callbacks owned by the test are ended first, as the app's shutdown could still call them.
    // The log is read last, so that errors logged during shutdown count too.
    EndLifetime();
    Quit();
    EXPECT_THAT(ContentErrorsIn(log.lines), testing::IsEmpty());
}

void JourneyTest::Launch(std::string_view options) {
    // The old app must be gone before the new one is built; the assignment below would otherwise
    // build the second while the first still lives.
    Quit();
    std::vector<std::string> arguments = SplitOptions(options);
    arguments.insert(arguments.begin(), {"--data-dir", dataFolder.Path()});
    _app = std::make_unique<App>(ParseOptions(arguments, RunMode::Headless).value());
}

testing::AssertionResult JourneyTest::Drive(std::string_view script) {
    const std::vector<JourneyLeg> legs = ParseJourney(script);
    if (legs.size() > 1 || !legs.front().options.empty()) {
        return testing::AssertionFailure() << "Options and restarts are for Launch.";
    }
    for (const JourneyStep& step : legs.front().steps) {
        if (auto result = step.Judge(Driver::Execute(step.command)); !result) return result;
    }
    return testing::AssertionSuccess();
}

Json JourneyTest::StateAt(const std::string& pointer) {
    return Driver::AppState().at(Json::json_pointer(pointer));
}

standin::Backend& JourneyTest::Backend() {
    return Inject<standin::Backend>();
}

std::vector<std::string> JourneyTest::Sent(std::string_view script, const std::string& member) {
    std::vector<std::string> values;
    for (const standin::Request& request : Backend().Journal(script)) {
        // A packet without the member still yields an entry, so positions in the result match
        // those in the journal.
        values.push_back(Json::parse(request.Field("packet_param")).value(member, "(absent)"));
    }
    return values;
}

}  // namespace glacet
