#include "platform/audio/AudioDevice.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <SDL.h>
#include <SDL_mixer.h>

#include "platform/core/Log.h"

namespace glacet {
namespace {

constexpr int kBufferFrames = 1024;
constexpr int kVoices = 24;
/// More copies of one effect only add up to distortion, so the oldest gives way.
constexpr int kVoicesPerEffect = 3;
constexpr int kMusicFadeInMilliseconds = 400;
constexpr int kAnyVoice = -1;
/// A real device takes no more than its buffer ahead of time, a fraction of a second even behind a sound
/// server; one that plays nothing takes seconds of sound in a few milliseconds.
constexpr double kMostSecondsAhead = 4;
/// How long the device is watched. One that plays nothing shows itself in milliseconds; watched for hours, a
/// real one whose clock runs a little fast against the system's would drift that far ahead too.
constexpr double kSecondsWatched = 30;
constexpr int kForEver = -1;

int VoiceToReuse(int group) {
    const int idle = Mix_GroupAvailable(group);
    return idle >= 0 ? idle : Mix_GroupOldest(group);
}

}  // namespace

struct AudioDevice::Loaded {
    struct Effect {
        std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> chunk{nullptr, Mix_FreeChunk};
        /// Marks the mixer's voices that play this effect.
        int group = 0;
    };

    std::map<std::filesystem::path, Effect> effects;
    std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> music{nullptr, Mix_FreeMusic};
};

std::unique_ptr<AudioDevice> AudioDevice::Open() {
    // This runs on a thread that SDL did not start, so SDL frees the thread's error text only when told to.
    struct ThreadCleanup {
        ~ThreadCleanup() { SDL_TLSCleanup(); }
    } cleanup;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return nullptr;
    if (Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, kChannels, kBufferFrames, nullptr, 0) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    return std::make_unique<AudioDevice>(Opened{});
}

AudioDevice::AudioDevice(Opened) : _loaded(std::make_unique<Loaded>()) {
    Mix_AllocateChannels(kVoices);
    Mix_SetPostMix(MixStream, this);
}

AudioDevice::~AudioDevice() {
    Mix_SetPostMix(nullptr, nullptr);
    _loaded.reset();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioDevice::PlayEffect(const std::filesystem::path& file) {
    const bool isNew = !_loaded->effects.contains(file);
    Loaded::Effect& effect = _loaded->effects[file];
    if (isNew) {
        effect.group = static_cast<int>(_loaded->effects.size());
        effect.chunk.reset(Mix_LoadWAV(file.c_str()));
        if (!effect.chunk) LogWarning("{} cannot be played: {}", file.string(), Mix_GetError());
    }
    if (!effect.chunk) return;
    const bool isCrowded = Mix_GroupCount(effect.group) >= kVoicesPerEffect;
    const int voice = isCrowded ? VoiceToReuse(effect.group) : kAnyVoice;
    const int playing = Mix_PlayChannel(voice, effect.chunk.get(), 0);
    if (playing >= 0) Mix_GroupChannel(playing, effect.group);
}

void AudioDevice::StopEffect(const std::filesystem::path& file) {
    const auto effect = _loaded->effects.find(file);
    if (effect != _loaded->effects.end()) Mix_HaltGroup(effect->second.group);
}

void AudioDevice::PlayMusic(const std::filesystem::path& file) {
    _loaded->music.reset(Mix_LoadMUS(file.c_str()));
    if (Mix_FadeInMusic(_loaded->music.get(), kForEver, kMusicFadeInMilliseconds) != 0) {
        LogWarning("{} cannot be played", file.string());
    }
}

void AudioDevice::StopMusic() {
    _loaded->music.reset();
}

void AudioDevice::SetVolume(float volume) {
    const auto level = static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
    Mix_Volume(kAnyVoice, level);
    Mix_VolumeMusic(level);
}

void AudioDevice::QueueStream(std::span<const std::int16_t> samples) {
    const std::scoped_lock lock(_streamMutex);
    _stream.insert(_stream.end(), samples.begin(), samples.end());
}

void AudioDevice::ClearStream() {
    const std::scoped_lock lock(_streamMutex);
    _stream.clear();
}

void AudioDevice::MixStream(void* device, std::uint8_t* bytes, int size) {
    using Limits = std::numeric_limits<std::int16_t>;
    auto& self = *static_cast<AudioDevice*>(device);
    self.TimeBuffer(size);
    const std::scoped_lock lock(self._streamMutex);
    const size_t count = std::min(size / sizeof(std::int16_t), self._stream.size());
    for (std::int16_t& sample : std::span(reinterpret_cast<std::int16_t*>(bytes), count)) {
        sample = static_cast<std::int16_t>(
            std::clamp<int>(sample + self._stream.front(), Limits::min(), Limits::max()));
        self._stream.pop_front();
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
