/*
 * Walks through the chunks of a RIFF file to find its format and samples, then reads the samples
 * piece by piece from the stream that it keeps open. `Open` takes the first "data" chunk that
 * follows an accepted "fmt " chunk, and gives its start and length to the constructor. `Read` and
 * `Rewind` move `_position` together with the stream, so that reading stops at the end of the
 * samples and not in a chunk behind them.
 */
#include "platform/audio/WaveFile.h"

#include <algorithm>
#include <array>
#include <bit>
#include <optional>

#include <fmt/format.h>

#include "platform/audio/AudioDevice.h"

namespace glacet {
namespace {

constexpr int kPcm = 1;
constexpr int kBitsPerSample = 16;
constexpr size_t kFormatSize = 16;

// Goes from the last byte to the first, so the bytes 0x44 0xAC give 0xAC44, which is 44100. The
// result has room for four bytes.
std::uint32_t LittleEndian(std::span<const char> bytes) {
    std::uint32_t value = 0;
    for (size_t i = bytes.size(); i-- > 0;) value = value << 8 | static_cast<unsigned char>(bytes[i]);
    return value;
}

struct ChunkHeader {
    std::string id;
    std::uint32_t size = 0;
};

// Gives nothing when fewer than eight bytes are left, which ends the search in `Open`.
std::optional<ChunkHeader> ReadChunkHeader(std::ifstream& stream) {
    std::array<char, 8> bytes{};
    if (!stream.read(bytes.data(), bytes.size())) return std::nullopt;
    return ChunkHeader{std::string(bytes.data(), 4), LittleEndian(std::span(bytes).subspan(4))};
}

/// Why the "fmt " chunk is not that of the game's sounds; empty if it is.
std::string CheckFormat(std::ifstream& stream, std::uint32_t size) {
    std::array<char, kFormatSize> format{};
    if (size < format.size() || !stream.read(format.data(), format.size())) return "its format is cut short";
    const auto field = [&](size_t offset, size_t length) {
        return LittleEndian(std::span(format).subspan(offset, length));
    };
    // The fields are the encoding, the channels, the sample rate and the bits per sample.
    if (field(0, 2) != kPcm || field(2, 2) != AudioDevice::kChannels ||
        field(4, 4) != AudioDevice::kSampleRate || field(14, 2) != kBitsPerSample) {
        return fmt::format("it is not 16-bit stereo PCM at {} Hz", AudioDevice::kSampleRate);
    }
    // Skips what a longer format chunk holds beyond the 16 bytes read, and the pad byte after an
    // odd size: 18 skips 2, and 17 skips 1 + 1.
    stream.seekg(std::streamoff{size} - std::streamoff{kFormatSize} + size % 2, std::ios::cur);
    return {};
}

}  // namespace

std::unique_ptr<WaveFile> WaveFile::Open(const std::filesystem::path& file, std::string& error) {
    std::ifstream stream(file, std::ios::binary);
    std::array<char, 12> riff{};
    if (!stream.read(riff.data(), riff.size()) || std::string_view(riff.data(), 4) != "RIFF" ||
        std::string_view(riff.data() + 8, 4) != "WAVE") {
        error = "it is not a WAV file";
        return nullptr;
    }
    bool hasFormat = false;
    while (const auto chunk = ReadChunkHeader(stream)) {
        if (chunk->id == "fmt ") {
            error = CheckFormat(stream, chunk->size);
            if (!error.empty()) return nullptr;
            hasFormat = true;
        } else if (chunk->id == "data" && hasFormat) {
            const std::streamoff start = stream.tellg();
            stream.seekg(0, std::ios::end);
            // A file cut short keeps the samples that it has.
            const auto stored = static_cast<size_t>(std::max<std::streamoff>(stream.tellg() - start, 0));
            const size_t frameBytes = AudioDevice::kChannels * sizeof(std::int16_t);
            // Dividing first drops a frame that is not whole: 4001 bytes become 4000, or 2000
            // samples.
            const size_t bytes = std::min<size_t>(chunk->size, stored) / frameBytes * frameBytes;
            stream.seekg(start);
            return std::make_unique<WaveFile>(Checked{}, std::move(stream), start,
                                              bytes / sizeof(std::int16_t));
        } else {
            // A "data" chunk ahead of the format is skipped here as well. Chunks start at even
            // offsets, so an odd size is followed by one pad byte.
            stream.seekg(std::streamoff{chunk->size} + chunk->size % 2, std::ios::cur);
        }
    }
    error = hasFormat ? "it has no samples" : "it has no format";
    return nullptr;
}

WaveFile::WaveFile(Checked, std::ifstream stream, std::streamoff start, size_t sampleCount)
    : _stream(std::move(stream)), _start(start), _sampleCount(sampleCount) {}

size_t WaveFile::Read(std::span<std::int16_t> samples) {
    const size_t frame = AudioDevice::kChannels;
    // Rounded down to whole frames, so left and right never change places between reads: room for
    // 7 samples takes 6.
    const size_t count = std::min(samples.size() / frame * frame, _sampleCount - _position);
    if (count == 0 || !_stream.read(reinterpret_cast<char*>(samples.data()), count * sizeof(std::int16_t))) {
        // After a failure, further reads give 0 until `Rewind`. A span too short for one frame
        // ends the reading too.
        _position = _sampleCount;
        return 0;
    }
    // The file stores the low byte first, so a big-endian machine has to swap the two.
    if constexpr (std::endian::native == std::endian::big) {
        for (std::int16_t& sample : samples.first(count)) {
            const auto bits = static_cast<std::uint16_t>(sample);
            sample = static_cast<std::int16_t>(bits << 8 | bits >> 8);
        }
    }
    _position += count;
    return count;
}

void WaveFile::Rewind() {
    // A stream that has failed refuses to seek, so its state is cleared first.
    _stream.clear();
    _stream.seekg(_start);
    _position = 0;
}

}  // namespace glacet
