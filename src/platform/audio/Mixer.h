/// Mixes the sound device's buffers: effects held in memory, each on a voice of its own, and one piece of
/// music streamed from its file, looping. It knows no device and no thread; `AudioDevice` calls it under its
/// lock. The game plays only its own WAV files: SDL_mixer, preloaded into the window at the title, brought
/// sixteen more libraries (GLib, JACK, PulseAudio's, FluidSynth's and decoders of other formats) and 2.8 to
/// 3.6 MB of resident memory.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "platform/audio/WaveFile.h"

namespace glacet {

class Mixer {
public:
    /// Interleaved stereo samples, which must outlive every voice that plays them.
    using Samples = std::vector<std::int16_t>;

    static constexpr int kVoices = 24;
    /// More copies of one effect only add up to distortion, so the oldest gives way.
    static constexpr int kVoicesPerEffect = 3;
    static constexpr double kMusicFadeInSeconds = 0.4;

    /// Without a free voice, the effect is not heard.
    void PlayEffect(const Samples& effect);
    void StopEffect(const Samples& effect);
    /// Replaces the music, which fades in from silence and loops for ever. Null stops it. The music that
    /// was playing is handed back, so that its file can be closed outside the device's lock.
    std::unique_ptr<WaveFile> SetMusic(std::unique_ptr<WaveFile> music);
    /// From 0 to 1, over effects and music.
    void SetVolume(float volume) { _volume = volume; }

    /// Writes the next interleaved samples, which nothing else may have written.
    void Mix(std::span<std::int16_t> samples);

private:
    struct Voice {
        const Samples* effect = nullptr;
        size_t position = 0;
        /// Which voice started first, among those that play one effect.
        std::uint64_t started = 0;
    };

    void AddEffects(std::span<int> sum);
    void AddMusic(std::span<int> sum);

    std::vector<Voice> _voices = std::vector<Voice>(kVoices);
    std::uint64_t _started = 0;
    std::unique_ptr<WaveFile> _music;
    size_t _musicFramesPlayed = 0;
    float _volume = 1;
    /// Kept from buffer to buffer, so that the device's thread allocates nothing after the first.
    std::vector<int> _sum;
    std::vector<std::int16_t> _read;
};

}  // namespace glacet
