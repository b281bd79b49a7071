/// What the fuzzers share: a runtime without a window, made once for the whole run, in a data folder of its
/// own.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace glacet::fuzz {

/// Starts the runtime on the first call, with the log silent unless `GLACET_FUZZ_LOG` is set.
void EnsureRuntime();
/// How many errors have been logged since the runtime started.
int LoggedErrors();
/// The runtime's data folder, which is removed when the program ends.
const std::filesystem::path& DataFolder();

/// The compiler must not drop a reading whose result nobody looks at.
template <class T>
void Keep(const T& value) {
    asm volatile("" : : "g"(&value) : "memory");
}

inline std::string_view AsText(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

}  // namespace glacet::fuzz
