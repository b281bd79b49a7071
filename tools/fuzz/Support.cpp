/*
 * Makes one `Runtime` on the first `EnsureRuntime` call, over a temporary data folder, and counts
 * the errors that it logs.
 */
#include "Support.h"

#include <cstdlib>
#include <memory>
#include <string>

#include "common/TemporaryFolder.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"

namespace glacet::fuzz {
namespace {

int errors = 0;

}  // namespace

int LoggedErrors() {
    return errors;
}

const std::filesystem::path& DataFolder() {
    // Made during the runtime's own initialisation at the latest, so it is destroyed after the
    // runtime that uses it.
    static const TemporaryFolder folder("glacet-fuzz");
    return folder.Path();
}

void EnsureRuntime() {
    // It lives as long as the program: libFuzzer ends the process without unwinding.
    static const std::unique_ptr<Runtime> runtime = [] {
        SetLogThreshold(std::getenv("GLACET_FUZZ_LOG") ? LogLevel::Info : LogLevel::Silent);
        RuntimeOptions options;
        options.dataDir = DataFolder();
        auto made = std::make_unique<Runtime>(options);
        // Errors logged while the runtime is being constructed come before this listener and are
        // not counted.
        ListenToLog(*made, [](LogLevel level, std::string_view) {
            if (level == LogLevel::Error) ++errors;
        });
        return made;
    }();
}

}  // namespace glacet::fuzz
