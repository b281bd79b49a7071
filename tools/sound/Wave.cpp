/*
 * Builds the whole file in memory, a 44-byte header and then the interleaved samples, and writes
 * it in one go.
 */
#include "Wave.h"

#include <cmath>
#include <cstdint>
#include <fstream>
#include <limits>
#include <stdexcept>
#include <string>

namespace glacet::sound {
namespace {

// The type of `word` sets how many bytes are written, so each header field must be passed at its
// exact width.
template <class Word>
void AppendLittleEndian(std::string& bytes, Word word) {
    for (size_t i = 0; i < sizeof word; ++i) bytes.push_back(static_cast<char>(word >> (8 * i)));
}

// A sample of 1 becomes 32767, so samples must stay between -1 and 1 to fit.
int16_t Quantise(float sample) {
    return static_cast<int16_t>(std::lrint(sample * std::numeric_limits<int16_t>::max()));
}

}  // namespace

void WriteWav(const Wave& wave, const std::filesystem::path& file) {
    constexpr uint16_t kPcm = 1;
    constexpr uint16_t kChannels = 2;
    constexpr uint16_t kSampleBits = 16;
    constexpr uint16_t kFrameBytes = kChannels * kSampleBits / 8;
    constexpr uint32_t kFormatBytes = 16;
    // `WAVE` takes 4 bytes, the format chunk 8 + 16 and the head of the data chunk 8.
    constexpr uint32_t kHeaderBytesAfterSize = 36;
    const auto dataBytes = static_cast<uint32_t>(wave.size() * kFrameBytes);

    std::string bytes = "RIFF";
    AppendLittleEndian(bytes, kHeaderBytesAfterSize + dataBytes);
    bytes += "WAVEfmt ";
    AppendLittleEndian(bytes, kFormatBytes);
    AppendLittleEndian(bytes, kPcm);
    AppendLittleEndian(bytes, kChannels);
    AppendLittleEndian<uint32_t>(bytes, kSampleRate);
    AppendLittleEndian<uint32_t>(bytes, kSampleRate * kFrameBytes);
    AppendLittleEndian(bytes, kFrameBytes);
    AppendLittleEndian(bytes, kSampleBits);
    bytes += "data";
    AppendLittleEndian(bytes, dataBytes);
    for (const Frame& frame : wave) {
        AppendLittleEndian(bytes, Quantise(frame.left));
        AppendLittleEndian(bytes, Quantise(frame.right));
    }

    std::ofstream stream(file, std::ios::binary);
    // Flushed before the test, as an error in the destructor's own flush would go unnoticed.
    if (!(stream << bytes).flush()) throw std::runtime_error(file.string() + " cannot be written");
}

}  // namespace glacet::sound
