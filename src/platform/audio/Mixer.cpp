/*
 * Adds up the voices and the music as `int` and cuts the sum to 16 bits once, at the end. A voice
 * points at samples that it does not own, and a null `effect` marks it as free. `Mix` moves the
 * positions that the other methods set, so none of them may run at the same time as it.
 */
#include "platform/audio/Mixer.h"

#include <algorithm>
#include <limits>

#include "platform/audio/AudioDevice.h"

namespace glacet {

void Mixer::PlayEffect(const Samples& effect) {
    Voice* idle = nullptr;
    Voice* oldestCopy = nullptr;
    int copies = 0;
    for (Voice& voice : _voices) {
        if (!voice.effect && !idle) idle = &voice;
        if (voice.effect != &effect) continue;
        ++copies;
        if (!oldestCopy || voice.started < oldestCopy->started) oldestCopy = &voice;
    }
    // With three copies sounding, the oldest starts over even if other voices are free. Otherwise
    // the first free voice is taken, and null means that there is none.
    Voice* voice = copies >= kVoicesPerEffect ? oldestCopy : idle;
    if (voice) *voice = {.effect = &effect, .position = 0, .started = ++_started};
}

void Mixer::StopEffect(const Samples& effect) {
    for (Voice& voice : _voices) {
        if (voice.effect == &effect) voice = {};
    }
}

std::unique_ptr<WaveFile> Mixer::SetMusic(std::unique_ptr<WaveFile> music) {
    if (music) music->Rewind();
    _musicFramesPlayed = 0;
    std::swap(_music, music);
    return music;
}

void Mixer::Mix(std::span<std::int16_t> samples) {
    using Limits = std::numeric_limits<std::int16_t>;
    // The wider sum keeps its shape until the cut: 30000 and 10000 make 40000, written as 32767.
    _sum.assign(samples.size(), 0);
    AddEffects(_sum);
    AddMusic(_sum);
    std::ranges::transform(_sum, samples.begin(), [](int sum) {
        return static_cast<std::int16_t>(std::clamp<int>(sum, Limits::min(), Limits::max()));
    });
}

void Mixer::AddEffects(std::span<int> sum) {
    for (Voice& voice : _voices) {
        if (!voice.effect) continue;
        const auto rest = std::span(*voice.effect).subspan(voice.position);
        const size_t count = std::min(rest.size(), sum.size());
        for (size_t i = 0; i < count; ++i) sum[i] += static_cast<int>(rest[i] * _volume);
        voice.position += count;
        if (voice.position == voice.effect->size()) voice = {};
    }
}

void Mixer::AddMusic(std::span<int> sum) {
    if (!_music) return;
    _read.resize(sum.size());
    size_t filled = 0;
    bool isRewound = false;
    // At the end of the file a read gives 0; the music is rewound and fills the rest of the same
    // buffer, so the loop has no gap.
    while (filled < sum.size()) {
        const size_t count = _music->Read(std::span(_read).subspan(filled));
        filled += count;
        if (count > 0) {
            isRewound = false;
        } else if (isRewound) {
            // Not a sample even from the start: it stays silent rather than spin.
            break;
        } else {
            _music->Rewind();
            isRewound = true;
        }
    }
    // The fade takes 0.4 * 44100 = 17640 frames, so frame 8820 has half the volume. The count goes
    // on across rewinds, so only the first pass fades in.
    const double fadeFrames = kMusicFadeInSeconds * AudioDevice::kSampleRate;
    for (size_t i = 0; i < filled; ++i) {
        const auto frame = static_cast<double>(_musicFramesPlayed + i / AudioDevice::kChannels);
        sum[i] += static_cast<int>(_read[i] * _volume * std::min(1.0, frame / fadeFrames));
    }
    _musicFramesPlayed += filled / AudioDevice::kChannels;
}

}  // namespace glacet
