/// A run on real time whose sound device writes to a file, for tests of what is actually heard.
#pragma once

#include <algorithm>
#include <span>
#include <thread>

#include "platform/audio/Audio.h"
#include "platform/storage/Files.h"
#include "support/RuntimeTest.h"
#include "support/ScopedVariable.h"

namespace glacet {

/// The 16-bit samples of a file, after `skippedBytes`.
inline std::vector<std::int16_t> SamplesOf(const std::filesystem::path& file, size_t skippedBytes) {
    const std::string bytes = Files::Read(file).value();
    std::vector<std::int16_t> samples((bytes.size() - skippedBytes) / sizeof(std::int16_t));
    std::copy_n(&bytes[skippedBytes], samples.size() * sizeof(std::int16_t),
                reinterpret_cast<char*>(samples.data()));
    return samples;
}

inline int PeakOf(std::span<const std::int16_t> samples) {
    int peak = 0;
    for (const int sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

class RecordedAudioTest : public RuntimeTest {
protected:
    RecordedAudioTest() : RuntimeTest({.virtualStart = std::nullopt}) {}

    /// The clock stands still meanwhile, however long the machine takes.
    void AwaitDevice() {
        while (!Audio::Current().Device() && !log.Contains("no sound device")) Runtime::Current().Frame(0);
    }

    /// The peak of the next stretch of output. The buffers that were on their way are let pass first.
    int Listen() {
        constexpr size_t kInFlight = 12'288;
        constexpr size_t kStretch = 24'576;
        const size_t start = std::filesystem::file_size(_recording) + kInFlight;
        while (std::filesystem::file_size(_recording) < start + kStretch) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return PeakOf(SamplesOf(_recording, start));
    }

    [[nodiscard]] int PeakSoFar() const { return PeakOf(SamplesOf(_recording, 0)); }

private:
    std::filesystem::path _recording = dataFolder.Path() / "output.raw";
    ScopedVariable _driver{"SDL_AUDIODRIVER", "disk"};
    ScopedVariable _file{"SDL_DISKAUDIOFILE", _recording};
};

}  // namespace glacet
