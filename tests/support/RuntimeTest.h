/// The fixture under most tests: a runtime without a window, in a data folder of its own, with the log
/// captured.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "common/TemporaryFolder.h"
#include "platform/core/Lifetime.h"
#include "platform/core/Runtime.h"

namespace glacet {

/// Keeps the log's lines, and keeps them off the test's output unless `GLACET_TEST_LOG` is set.
class CapturedLog final : public Owner {
public:
    CapturedLog();

    /// How many lines, of any level, contain `text`.
    [[nodiscard]] int Count(std::string_view text) const;
    [[nodiscard]] bool Contains(std::string_view text) const { return Count(text) > 0; }
    void Clear();

    std::vector<std::string> lines;
    std::vector<std::string> errors;
};

/// The test is an owner too, so its lambdas can pass `this`.
class RuntimeTest : public testing::Test, public Owner {
protected:
    explicit RuntimeTest(RuntimeOptions runtimeOptions = {});
    ~RuntimeTest() override;

    /// Ends the runtime and starts another with `options`, on the same data folder.
    void Restart();
    static void Frames(int count = 1);
    static void RunFor(double seconds) { Runtime::Current().RunFor(seconds); }

    TemporaryFolder dataFolder;
    CapturedLog log;
    RuntimeOptions options;

private:
    std::unique_ptr<Runtime> _runtime;
};

}  // namespace glacet
