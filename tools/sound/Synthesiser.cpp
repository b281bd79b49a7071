/*
 * Adds the notes of a clip one by one to a growing stereo wave. For each, `Trace` works out pitch
 * and loudness sample by sample, `AddPartial` lays sines and noise over that course in a mono
 * voice, and `AddNote` pans the voice into place. `Synthesise` then appends room for the reverb,
 * applies it, closes the loop or trims the tail, and sets the level last, as the steps before it
 * change the peak.
 */
#include "Synthesiser.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

#include "Reverb.h"

namespace glacet::sound {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kSixtyDecibelsDown = 1e-3;
constexpr double kInaudible = 1e-5;
/// Partials above this share of the sample rate are dropped before they can alias.
constexpr double kHighestFrequency = 0.4;

/// A note's course, sample by sample, which all of its partials follow.
struct Contour {
    std::vector<double> frequency;  ///< In cycles a sample.
    std::vector<double> level;
};

double Smooth(double t) {
    t = std::clamp(t, 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

// Pitch 69 gives 440 / 44100, about 0.00998; twelve semitones more double it.
double CyclesPerSample(double pitch) {
    constexpr double kConcertPitch = 69;
    constexpr double kConcertHertz = 440;
    constexpr double kOctave = 12;
    return kConcertHertz * std::exp2((pitch - kConcertPitch) / kOctave) / kSampleRate;
}

Contour Trace(const Instrument& instrument, const Note& note, double transpose) {
    const size_t frames = FramesIn(note.length + instrument.release);
    Contour contour{std::vector<double>(frames), std::vector<double>(frames)};
    const bool steady = note.pitch == note.finalPitch && instrument.bend == 0 && instrument.vibrato == 0;
    const double steadyFrequency = CyclesPerSample(note.pitch + transpose);
    for (size_t i = 0; i < frames; ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        // The attack and release are multiplied, so a note that ends during its attack fades from
        // the level it has reached, without a jump.
        contour.level[i] =
            Smooth(t / instrument.attack) * (1 - Smooth((t - note.length) / instrument.release));
        contour.frequency[i] = steadyFrequency;
        if (steady) continue;
        const double glide = std::lerp(note.pitch, note.finalPitch, std::min(t / note.length, 1.0));
        // In semitones like the glide; the square makes it settle gently, with a quarter of the
        // bend left at half of `bendTime`.
        const double bend = instrument.bend * std::pow(std::max(1 - t / instrument.bendTime, 0.0), 2);
        const double vibrato = instrument.vibrato * std::sin(2 * kPi * instrument.vibratoRate * t);
        contour.frequency[i] = CyclesPerSample(glide + bend + vibrato + transpose);
    }
    return contour;
}

/// A sine from a table, several times quicker than `std::sin` and true to 100 dB.
class Sine {
public:
    double Next(double frequency) {
        // Built once, on first use, and shared by all sines; if several threads get here together,
        // the language makes the others wait for the one that builds it.
        static const std::vector<double> table = MakeTable();
        _phase += frequency;
        // One subtraction is enough, as `AddPartial` passes on no frequency of 0.4 or more. The
        // phase stays below 1, so `step + 1` is at most 1024, the table's extra last entry.
        if (_phase >= 1) _phase -= 1;
        const double position = _phase * kSteps;
        const auto step = static_cast<int>(position);
        return table[step] + (table[step + 1] - table[step]) * (position - step);
    }

private:
    static constexpr int kSteps = 1024;

    static std::vector<double> MakeTable() {
        std::vector<double> table(kSteps + 1);
        for (int i = 0; i <= kSteps; ++i) table[i] = std::sin(2 * kPi * i / kSteps);
        return table;
    }

    double _phase = 0;
};

/// White noise through a state-variable band-pass filter, which stays stable while it is swept.
class NoiseBand {
public:
    NoiseBand(double sharpness, std::minstd_rand& random) : _damping(1 / sharpness), _random(random) {}

    double Next(double frequency) {
        const double white = 2.0 * static_cast<double>(_random()) / std::minstd_rand::max() - 1;
        const double g = std::tan(kPi * frequency);
        // Solves the filter's feedback for the middle of the step, so that it does not lag by a
        // sample; the next two lines then carry the state to the step's end.
        const double band = (_band + g * (white - _low)) / (1 + g * (g + _damping));
        _band = 2 * band - _band;
        _low += 2 * g * band;
        // A narrow or low band lets less noise through; this makes all of them about as loud as a sine.
        return band * std::sqrt(_damping / (2 * frequency));
    }

private:
    double _damping;
    std::minstd_rand& _random;
    double _band = 0;
    double _low = 0;
};

template <class Source>
void AddPartial(std::vector<double>& voice, const Contour& contour, const Partial& partial, Source source) {
    // Multiplied in on every sample, this comes to 1e-3 after `decay` seconds.
    const double fade = std::pow(kSixtyDecibelsDown, 1 / (partial.decay * kSampleRate));
    double level = partial.level;
    for (size_t i = 0; i < voice.size() && level > kInaudible; ++i, level *= fade) {
        const double frequency = contour.frequency[i] * partial.ratio;
        if (frequency < kHighestFrequency) voice[i] += level * contour.level[i] * source.Next(frequency);
    }
}

void AddNote(Wave& wave, const Instrument& instrument, const Note& note, double transpose,
             std::minstd_rand& random) {
    const Contour contour = Trace(instrument, note, transpose);
    std::vector<double> voice(contour.level.size());
    for (const Partial& partial : instrument.partials) {
        if (partial.sharpness > 0) {
            AddPartial(voice, contour, partial, NoiseBand(partial.sharpness, random));
        } else {
            AddPartial(voice, contour, partial, Sine());
        }
    }

    // Keeps the power constant across the stereo field: pan -1 sounds on the left only, and 0
    // gives both sides a factor of 0.707.
    const double angle = (note.pan + 1) * kPi / 4;
    const double left = note.level * std::cos(angle);
    const double right = note.level * std::sin(angle);
    const size_t start = FramesIn(note.start);
    wave.resize(std::max(wave.size(), start + voice.size()));
    for (size_t i = 0; i < voice.size(); ++i) {
        wave[start + i].left += static_cast<float>(voice[i] * left);
        wave[start + i].right += static_cast<float>(voice[i] * right);
    }
}

float Loudness(const Frame& frame) {
    return std::max(std::abs(frame.left), std::abs(frame.right));
}

float Peak(const Wave& wave) {
    float peak = 0;
    for (const Frame& frame : wave) peak = std::max(peak, Loudness(frame));
    return peak;
}

void Scale(Frame& frame, double gain) {
    frame.left *= static_cast<float>(gain);
    frame.right *= static_cast<float>(gain);
}

/// Lays what rings on after the last bar over the first, just as it would be heard the second time round.
void CloseLoop(Wave& wave, size_t loopFrames) {
    // The remainder folds a tail longer than the loop more than once: with 1000 loop frames,
    // frames 1300 and 2300 both land on 300.
    for (size_t i = loopFrames; i < wave.size(); ++i) {
        wave[i % loopFrames].left += wave[i].left;
        wave[i % loopFrames].right += wave[i].right;
    }
    wave.resize(loopFrames);
}

/// Cuts the tail that nobody would hear, which would only hold a mixer channel.
void TrimTail(Wave& wave) {
    constexpr float kQuiet = 0.008F;
    constexpr size_t kFadeFrames = FramesIn(0.06);
    const float floor = Peak(wave) * kQuiet;
    while (!wave.empty() && Loudness(wave.back()) < floor) wave.pop_back();
    // Counted from the end, where the gain is 0, so the cut makes no click.
    for (size_t i = 0; i < std::min(kFadeFrames, wave.size()); ++i) {
        Scale(wave[wave.size() - 1 - i], Smooth(static_cast<double>(i) / kFadeFrames));
    }
}

}  // namespace

Wave Synthesise(const Score& score, const Clip& clip) {
    Wave wave;
    // Seeded alike on every call, so that a clip comes out the same on every run, whatever the
    // other clips are.
    std::minstd_rand random;
    for (const Note& note : clip.notes) {
        AddNote(wave, score.instruments.at(note.instrument), note, clip.transpose, random);
    }
    wave.resize(wave.size() + FramesIn(kReverbSeconds));
    AddReverb(wave, clip.reverb);
    if (clip.isMusic) {
        CloseLoop(wave, FramesIn(clip.length));
    } else {
        TrimTail(wave);
    }

    // A peak of -12 dB is an amplitude of 0.251; a wave that reaches 2 is then scaled by 0.126.
    const double gain = std::pow(10, clip.peakDecibels / 20) / Peak(wave);
    for (Frame& frame : wave) Scale(frame, gain);
    return wave;
}

}  // namespace glacet::sound
