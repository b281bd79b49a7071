/// The samples of a WAV file, read from disk as they are needed. The game's sounds are 16-bit stereo PCM at
/// the device's rate, and a file of any other kind is refused: the mixer then has nothing to convert.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <span>
#include <string>

namespace glacet {

class WaveFile {
    struct Checked {};

public:
    /// Null, with the reason in `error`, unless the file holds such samples.
    static std::unique_ptr<WaveFile> Open(const std::filesystem::path& file, std::string& error);

    WaveFile(Checked, std::ifstream stream, std::streamoff start, size_t sampleCount);

    /// Interleaved samples, left then right.
    [[nodiscard]] size_t SampleCount() const { return _sampleCount; }
    /// Fills `samples` from where the last read ended, in whole frames, and tells how many it read: fewer at
    /// the end, and 0 once all are read or the file fails.
    size_t Read(std::span<std::int16_t> samples);
    /// Back to the first sample.
    void Rewind();

private:
    std::ifstream _stream;
    std::streamoff _start;
    size_t _sampleCount;
    size_t _position = 0;
};

}  // namespace glacet
