/// The sound device, which is all of the audio that knows SDL. It holds each effect from its first use on,
/// streams music from its file, and mixes in one stream of samples for a video. Its own thread mixes a
/// buffer whenever the device asks for one.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <span>

namespace glacet {

class AudioDevice {
    struct Opened {};

public:
    static constexpr int kSampleRate = 44100;
    static constexpr int kChannels = 2;

    /// Null where there is no device. It can take long, and may be called from any thread.
    static std::unique_ptr<AudioDevice> Open();
    /// Waits for the sound already given to the device to play out and for SDL's audio threads to end, which
    /// takes a tenth of a second or more. It may be called from any thread.
    static void Close(std::unique_ptr<AudioDevice> device);

    explicit AudioDevice(Opened);
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;
    ~AudioDevice();

    void PlayEffect(const std::filesystem::path& file);
    void StopEffect(const std::filesystem::path& file);
    void PlayMusic(const std::filesystem::path& file);
    void StopMusic();
    void SetVolume(float volume);

    /// Whether the device takes sound much faster than it can be played, as one that plays nothing does.
    /// Its thread would mix without a pause for as long as it is open.
    [[nodiscard]] bool IsBottomless() const { return _isBottomless; }

    /// Interleaved samples, played after those already queued.
    void QueueStream(std::span<const std::int16_t> samples);
    void ClearStream();

private:
    struct Loaded;

    static void MixBuffer(void* device, std::uint8_t* bytes, int size);
    void MixStream(std::span<std::int16_t> samples);
    void TimeBuffer(int size);

    std::uint32_t _id = 0;
    std::unique_ptr<Loaded> _loaded;
    /// The device's own thread drains the stream.
    std::mutex _streamMutex;
    std::deque<std::int16_t> _stream;
    /// Read by the device's thread alone.
    std::chrono::steady_clock::time_point _firstBuffer;
    double _secondsTaken = 0;
    std::atomic<bool> _isBottomless = false;
};

}  // namespace glacet
