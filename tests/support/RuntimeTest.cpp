/*
 * Gives each test a runtime in its own temporary folder and a record of what is logged. The log is
 * captured before the constructor calls Restart, so lines from the runtime's start are kept too.
 */
#include "support/RuntimeTest.h"

#include <algorithm>
#include <cstdlib>

#include "platform/core/Log.h"

namespace glacet {

CapturedLog::CapturedLog() {
    SetLogThreshold(std::getenv("GLACET_TEST_LOG") ? LogLevel::Info : LogLevel::Silent);
    ListenToLog(this, [this](LogLevel level, std::string_view text) {
        lines.emplace_back(text);
        if (level == LogLevel::Error) errors.emplace_back(text);
    });
}

int CapturedLog::Count(std::string_view text) const {
    // A line that contains the text twice counts once.
    return static_cast<int>(std::ranges::count_if(
        lines, [text](const std::string& line) { return line.find(text) != line.npos; }));
}

void CapturedLog::Clear() {
    lines.clear();
    errors.clear();
}

RuntimeTest::RuntimeTest(RuntimeOptions runtimeOptions) : options(std::move(runtimeOptions)) {
    // Replaces any data folder the caller has set, so that restarts find the same files.
    options.dataDir = dataFolder.Path();
    Restart();
}

// The members of a derived fixture are gone by now, so its callbacks must not hear the runtime end.
RuntimeTest::~RuntimeTest() {
    EndLifetime();
}

void RuntimeTest::Restart() {
    // The old runtime must end before the next is built, as both use the same folder and
    // Runtime::Current() stands for one.
    _runtime.reset();
    _runtime = std::make_unique<Runtime>(options);
}

void RuntimeTest::Frames(int count) {
    for (int i = 0; i < count; ++i) Runtime::Current().Frame();
}

}  // namespace glacet
