/// What the player needs of a video file. It is implemented in `ffmpeg/`, a module of its own that is loaded
/// when a video is opened and closed when the last decoder goes: linking those libraries would double the
/// program's start time and memory.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>

namespace glacet {

class VideoDecoder {
public:
    struct Format {
        int width = 0;
        int height = 0;
        double length = 0;
    };

    virtual ~VideoDecoder() = default;

    [[nodiscard]] virtual const Format& GetFormat() const = 0;

    /// The opaque 0xAARRGGBB pixels to be shown at `time`, or none if they are those given last. Time may
    /// only go back through `SeekPicture`.
    virtual std::span<const std::uint32_t> PictureAt(double time) = 0;
    virtual void SeekPicture(double time) = 0;

    /// The samples, in the sound device's format, from where the last call or seek left off to about `time`.
    virtual std::span<const std::int16_t> SoundUntil(double time) = 0;
    virtual void SeekSound(double time) = 0;
};

/// A decoder, or why there is none.
struct OpenedVideo {
    std::unique_ptr<VideoDecoder> decoder;
    std::string error;
};

/// Slow while no decoder is alive, as the module is loaded then. May be called from any thread.
OpenedVideo OpenVideo(const std::filesystem::path& file);

/// The module's one entry point.
extern "C" [[gnu::visibility("default")]] void GlacetOpenVideo(const char* file, OpenedVideo& result);

}  // namespace glacet
