/// The fixture for journeys that a script cannot tell: the whole app in this process, with the stand-in
/// backend's controls and the log at hand. A content error in the log fails the test.
///
///     Launch("--platform ios");
///     Backend().Configure([](auto& options) { options.outage = true; });
///     ASSERT_TRUE(Drive(R"(until Message
///                          # shows: Connection Failed)"));
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/App.h"
#include "platform/storage/Json.h"
#include "standin/backend/Backend.h"
#include "support/RuntimeTest.h"

namespace glacet {

class JourneyTest : public testing::Test, public Owner {
protected:
    ~JourneyTest() override;

    /// Starts the app with these options; no frame has run yet. Calling it again is a restart on the same
    /// data folder.
    void Launch(std::string_view options = {});
    void Quit() { _app.reset(); }

    /// Runs the lines of a journey (see JourneyScript.h), up to the first that fails.
    [[nodiscard]] static testing::AssertionResult Drive(std::string_view script);
    /// The driver's state, or the part of it at that JSON pointer.
    static Json StateAt(const std::string& pointer = {});

    static standin::Backend& Backend();
    /// That member of each packet that the script has been sent, oldest first.
    static std::vector<std::string> Sent(std::string_view script, const std::string& member);

    TemporaryFolder dataFolder;
    CapturedLog log;

private:
    std::unique_ptr<App> _app;
};

}  // namespace glacet
