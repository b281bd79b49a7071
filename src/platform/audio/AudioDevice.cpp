#include "platform/audio/AudioDevice.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <SDL.h>

#include "platform/audio/Mixer.h"
#include "platform/core/Log.h"
#include "platform/core/SdlSubsystems.h"

namespace glacet {
namespace {

constexpr int kBufferFrames = 1024;
/// A real device takes no more than its buffer ahead of time, a fraction of a second even behind a sound
/// server; one that plays nothing takes seconds of sound in a few milliseconds.
constexpr double kMostSecondsAhead = 4;
/// How long the device is watched. One that plays nothing shows itself in milliseconds; watched for hours, a
/// real one whose clock runs a little fast against the system's would drift that far ahead too.
constexpr double kSecondsWatched = 30;

/// Keeps the device's thread out of the mixer while the game changes what it plays.
class DeviceLock {
public:
    explicit DeviceLock(std::uint32_t id) : _id(id) { SDL_LockAudioDevice(_id); }
    DeviceLock(const DeviceLock&) = delete;
    DeviceLock& operator=(const DeviceLock&) = delete;
    ~DeviceLock() { SDL_UnlockAudioDevice(_id); }

private:
    std::uint32_t _id;
};

std::unique_ptr<Mixer::Samples> LoadEffect(const std::filesystem::path& file) {
    std::string error;
    const auto wave = WaveFile::Open(file, error);
    if (!wave) {
        LogWarning("{} cannot be played: {}", file.string(), error);
        return nullptr;
    }
    auto samples = std::make_unique<Mixer::Samples>(wave->SampleCount());
    samples->resize(wave->Read(*samples));
    return samples;
}

/// Opening and closing run on threads that SDL did not start, so SDL frees such a thread's error text only
/// when told to.
struct ThreadCleanup {
    ThreadCleanup() = default;
    ThreadCleanup(const ThreadCleanup&) = delete;
    ThreadCleanup& operator=(const ThreadCleanup&) = delete;
    ~ThreadCleanup() { SDL_TLSCleanup(); }
};

}  // namespace

struct AudioDevice::Loaded {
    /// Null for a file that cannot be played, so that it is not read again.
    std::map<std::filesystem::path, std::unique_ptr<Mixer::Samples>> effects;
    Mixer mixer;
};

std::unique_ptr<AudioDevice> AudioDevice::Open() {
    const ThreadCleanup cleanup;
    if (!StartSdlSubsystems(SDL_INIT_AUDIO)) return nullptr;
    auto device = std::make_unique<AudioDevice>(Opened{});
    SDL_AudioSpec wanted{};
    wanted.freq = kSampleRate;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = kChannels;
    wanted.samples = kBufferFrames;
    wanted.callback = MixBuffer;
    wanted.userdata = device.get();
    // SDL converts to whatever the device plays, so the mixer always writes this format.
    device->_id = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (device->_id == 0) return nullptr;
    SDL_PauseAudioDevice(device->_id, 0);
    return device;
}

void AudioDevice::Close(std::unique_ptr<AudioDevice> device) {
    const ThreadCleanup cleanup;
    device.reset();
}

AudioDevice::AudioDevice(Opened) : _loaded(std::make_unique<Loaded>()) {}

AudioDevice::~AudioDevice() {
    if (_id != 0) SDL_CloseAudioDevice(_id);
    StopSdlSubsystems(SDL_INIT_AUDIO);
}

void AudioDevice::PlayEffect(const std::filesystem::path& file) {
    const bool isNew = !_loaded->effects.contains(file);
    auto& effect = _loaded->effects[file];
    if (isNew) effect = LoadEffect(file);
    if (!effect) return;
    const DeviceLock lock(_id);
    _loaded->mixer.PlayEffect(*effect);
}

void AudioDevice::StopEffect(const std::filesystem::path& file) {
    const auto effect = _loaded->effects.find(file);
    if (effect == _loaded->effects.end() || !effect->second) return;
    const DeviceLock lock(_id);
    _loaded->mixer.StopEffect(*effect->second);
}

void AudioDevice::PlayMusic(const std::filesystem::path& file) {
    std::string error;
    auto music = WaveFile::Open(file, error);
    if (!music) LogWarning("{} cannot be played: {}", file.string(), error);
    const DeviceLock lock(_id);
    music = _loaded->mixer.SetMusic(std::move(music));
}

void AudioDevice::StopMusic() {
    std::unique_ptr<WaveFile> music;
    const DeviceLock lock(_id);
    music = _loaded->mixer.SetMusic(nullptr);
}

void AudioDevice::SetVolume(float volume) {
    const DeviceLock lock(_id);
    _loaded->mixer.SetVolume(volume);
}

void AudioDevice::QueueStream(std::span<const std::int16_t> samples) {
    const std::scoped_lock lock(_streamMutex);
    _stream.insert(_stream.end(), samples.begin(), samples.end());
}

void AudioDevice::ClearStream() {
    const std::scoped_lock lock(_streamMutex);
    _stream.clear();
}

void AudioDevice::MixBuffer(void* device, std::uint8_t* bytes, int size) {
    auto& self = *static_cast<AudioDevice*>(device);
    self.TimeBuffer(size);
    const std::span samples(reinterpret_cast<std::int16_t*>(bytes), size / sizeof(std::int16_t));
    self._loaded->mixer.Mix(samples);
    self.MixStream(samples);
}

void AudioDevice::MixStream(std::span<std::int16_t> samples) {
    using Limits = std::numeric_limits<std::int16_t>;
    const std::scoped_lock lock(_streamMutex);
    const size_t count = std::min(samples.size(), _stream.size());
    for (std::int16_t& sample : samples.first(count)) {
        sample = static_cast<std::int16_t>(
            std::clamp<int>(sample + _stream.front(), Limits::min(), Limits::max()));
        _stream.pop_front();
    }
}

void AudioDevice::TimeBuffer(int size) {
    const auto now = std::chrono::steady_clock::now();
    if (_secondsTaken == 0) _firstBuffer = now;
    _secondsTaken += static_cast<double>(size) / (kChannels * sizeof(std::int16_t) * kSampleRate);
    const std::chrono::duration<double> elapsed = now - _firstBuffer;
    if (elapsed.count() > kSecondsWatched) return;
    if (_secondsTaken - elapsed.count() > kMostSecondsAhead) _isBottomless = true;
}

}  // namespace glacet
