#include <array>
#include <cstring>
#include <vector>

#include "platform/audio/AudioDevice.h"
#include "platform/video/VideoDecoder.h"
#include "platform/video/ffmpeg/Track.h"

extern "C" {
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

namespace glacet {
namespace {

/// The scaler's vector code works in blocks, and leaves out the end of a row that has no room for a whole
/// one.
constexpr int kRowAlignment = 16;

class FfmpegDecoder final : public VideoDecoder {
public:
    /// Gives 0, or FFmpeg's error code. A file without usable sound plays in silence.
    int Open(const std::string& file) {
        if (const int error = _picture.Open(file, AVMEDIA_TYPE_VIDEO)) return error;
        const AVFrame* first = _picture.Peek();
        if (!first || _picture.Length() <= 0) return AVERROR_INVALIDDATA;
        _format = {first->width, first->height, _picture.Length()};
        _pixels.resize(static_cast<size_t>(PaddedWidth()) * _format.height);
        _sound.Open(file, AVMEDIA_TYPE_AUDIO);
        return 0;
    }

    [[nodiscard]] const Format& GetFormat() const override { return _format; }

    std::span<const std::uint32_t> PictureAt(double time) override {
        const AVFrame* latest = nullptr;
        while (_picture.Peek() && (_wantsAnyPicture || _picture.NextTime() <= time)) {
            latest = &_picture.Take();
            _wantsAnyPicture = false;
        }
        if (!latest || !Convert(*latest)) return {};
        return PackRows();
    }

    void SeekPicture(double time) override {
        _picture.Seek(time);
        _wantsAnyPicture = true;
    }

    std::span<const std::int16_t> SoundUntil(double time) override {
        _samples.clear();
        while (_sound.Peek() && _sound.NextTime() < time) Resample(_sound.Take());
        return _samples;
    }

    void SeekSound(double time) override {
        _sound.Seek(time);
        while (_sound.Peek() && _sound.NextTime() < time) _sound.Take();
    }

private:
    [[nodiscard]] int PaddedWidth() const { return FFALIGN(_format.width, kRowAlignment); }

    std::span<const std::uint32_t> PackRows() {
        const auto width = static_cast<size_t>(_format.width);
        for (size_t row = 1; row < static_cast<size_t>(_format.height); ++row) {
            std::memmove(&_pixels[row * width], &_pixels[row * PaddedWidth()], width * sizeof(std::uint32_t));
        }
        return std::span(_pixels).first(width * _format.height);
    }

    /// A stream may change its size on the way; every frame is scaled to that of the first.
    bool Convert(const AVFrame& frame) {
        _scaler.reset(sws_getCachedContext(
            _scaler.release(), frame.width, frame.height, static_cast<AVPixelFormat>(frame.format),
            _format.width, _format.height, AV_PIX_FMT_RGB32, SWS_BILINEAR, nullptr, nullptr, nullptr));
        const std::array<std::uint8_t*, AV_NUM_DATA_POINTERS> planes{
            reinterpret_cast<std::uint8_t*>(_pixels.data())};
        const std::array<int, AV_NUM_DATA_POINTERS> pitches{PaddedWidth() * int{sizeof(std::uint32_t)}};
        return _scaler && sws_scale(_scaler.get(), frame.data, frame.linesize, 0, frame.height, planes.data(),
                                    pitches.data()) > 0;
    }

    void Resample(const AVFrame& frame) {
        const Freed<AVFrame, av_frame_free> converted(av_frame_alloc());
        av_channel_layout_default(&converted->ch_layout, AudioDevice::kChannels);
        converted->sample_rate = AudioDevice::kSampleRate;
        converted->format = AV_SAMPLE_FMT_S16;
        if (swr_convert_frame(_resampler.get(), converted.get(), &frame) < 0) {
            // The stream has changed its format. Once closed, the resampler adapts to the next frame.
            swr_close(_resampler.get());
            return;
        }
        const auto* samples = reinterpret_cast<const std::int16_t*>(converted->data[0]);
        _samples.insert(_samples.end(), samples, samples + converted->nb_samples * AudioDevice::kChannels);
    }

    Format _format;
    Track _picture;
    Track _sound;
    /// At the start and after a seek, a picture that is a little early is better than none.
    bool _wantsAnyPicture = true;
    std::unique_ptr<SwsContext, decltype(&sws_freeContext)> _scaler{nullptr, sws_freeContext};
    Freed<SwrContext, swr_free> _resampler{swr_alloc()};
    std::vector<std::uint32_t> _pixels;
    std::vector<std::int16_t> _samples;
};

}  // namespace

void GlacetOpenVideo(const char* file, OpenedVideo& result) {
    av_log_set_level(AV_LOG_QUIET);
    auto decoder = std::make_unique<FfmpegDecoder>();
    if (const int error = decoder->Open(file)) {
        std::array<char, AV_ERROR_MAX_STRING_SIZE> text{};
        av_strerror(error, text.data(), text.size());
        result.error = text.data();
        return;
    }
    result.decoder = std::move(decoder);
}

}  // namespace glacet
