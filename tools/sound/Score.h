/// What a score says once it is read: instruments, and clips made of notes. The notation is described in
/// assets/sound/README.md. Times are in seconds and pitches in semitones, middle C being 60.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace glacet::sound {

/// One sine, or one band of noise, of an instrument's sound.
struct Partial {
    double ratio = 1;  ///< Its frequency over the note's.
    double level = 1;
    double decay = 1;      ///< How long it takes to fall by 60 dB.
    double sharpness = 0;  ///< The Q of a noise band; 0 for a sine.
};

struct Instrument {
    std::vector<Partial> partials;
    double attack = 0.003;
    double release = 0.1;
    double bend = 0;  ///< A note starts this far from its pitch and settles within `bendTime`.
    double bendTime = 1;
    double vibrato = 0;
    double vibratoRate = 0;
};

struct Note {
    std::string instrument;
    double start = 0;
    double length = 0;
    double pitch = 0;
    double finalPitch = 0;
    double level = 1;
    double pan = 0;
};

struct Clip {
    std::string name;
    bool isMusic = false;
    double peakDecibels = -12;
    double reverb = 0.1;
    double transpose = 0;
    double length = 0;  ///< Where the longest line ends; music starts again there.
    std::vector<Note> notes;
};

struct Score {
    std::map<std::string, Instrument> instruments;
    std::vector<Clip> clips;
};

}  // namespace glacet::sound
