/// Stereo sound in memory, and the WAV file that holds it.
#pragma once

#include <filesystem>
#include <vector>

namespace glacet::sound {

/// The rate at which the game opens its device, so that nothing is resampled.
constexpr int kSampleRate = 44100;

struct Frame {
    float left = 0;
    float right = 0;
};

using Wave = std::vector<Frame>;

constexpr size_t FramesIn(double seconds) {
    return static_cast<size_t>(seconds * kSampleRate);
}

/// Writes 16-bit PCM. Throws `std::runtime_error` when the file cannot be written.
void WriteWav(const Wave& wave, const std::filesystem::path& file);

}  // namespace glacet::sound
