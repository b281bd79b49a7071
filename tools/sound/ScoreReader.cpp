/*
 * Reads score text line by line into a `Score`, keeping the open instrument or clip, the tempo and
 * the phrases from one line to the next, even across files. `ReadLine` lets the first word decide
 * whether a line opens something, extends a phrase or describes what is open. A `play` line is
 * expanded by `Steps`, and by `Accompany` if it has a figure, before `AddLine` sets its notes in
 * time. Phrases and model clips must come before their use, but instruments may follow theirs,
 * since `CheckInstruments` runs after the last line.
 */
#include "ScoreReader.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include <fmt/format.h>

namespace glacet::sound {
namespace {

using Words = std::vector<std::string>;
/// What happens on one step of a line: a rest, a hold, or the notes that start there.
using Step = Words;

constexpr std::string_view kRest = ".";
constexpr std::string_view kHold = "-";
constexpr double kSecondsPerMinute = 60;
constexpr int kOctave = 12;

template <class... Args>
[[noreturn]] void Fail(fmt::format_string<Args...> format, Args&&... args) {
    throw std::runtime_error(fmt::format(format, std::forward<Args>(args)...));
}

// Drops empty pieces, so a run of spaces counts as one and a blank line gives no words at all.
Words Split(const std::string& text, char separator) {
    Words words;
    std::istringstream stream(text);
    for (std::string word; std::getline(stream, word, separator);) {
        if (!word.empty()) words.push_back(word);
    }
    return words;
}

double Number(std::string_view text) {
    double value = 0;
    const char* end = text.data() + text.size();
    const auto parsed = std::from_chars(text.data(), end, value);
    if (parsed.ec != std::errc() || parsed.ptr != end) Fail("'{}' is not a number", text);
    return value;
}

const std::string& Word(const Words& words, size_t index) {
    if (index >= words.size()) Fail("a value is missing after '{}'", words.back());
    return words[index];
}

// A key's place in `kKeyboard`, gaps included, is its distance from C in semitones. `A4` gives (4
// + 1) * 12 + 9 = 69, and `Bb3` gives (3 + 1) * 12 + 11 - 1 = 58.
double Pitch(std::string_view name) {
    constexpr std::string_view kKeyboard = "C D EF G A B";
    const size_t key = kKeyboard.find(name.front());
    if (key == std::string_view::npos || name.size() < 2) Fail("'{}' is not a note", name);
    const int accidental = name[1] == '#' ? 1 : name[1] == 'b' ? -1 : 0;
    const double octave = Number(name.substr(accidental == 0 ? 1 : 2));
    return (octave + 1) * kOctave + static_cast<double>(key) + accidental;
}

/// Plays every chord through the figure, whose digits pick the chord's notes.
std::vector<Step> Accompany(const std::vector<Step>& chords, const Words& figure) {
    std::vector<Step> steps;
    for (const Step& chord : chords) {
        // Each chord lasts as many steps as the figure has: `C4+E4+G4` through `1,23,.` becomes
        // `C4`, then `E4+G4`, then a rest.
        for (const std::string& picks : figure) {
            Step& step = steps.emplace_back();
            if (picks == kRest || picks == kHold) {
                step.push_back(picks);
                continue;
            }
            for (const char digit : picks) {
                // The digits count from 1; a `0` wraps round to a huge index and fails the test
                // below.
                const auto index = static_cast<size_t>(digit - '1');
                if (index >= chord.size()) Fail("the chord on {} has no note {}", chord.front(), digit);
                step.push_back(chord[index]);
            }
        }
    }
    return steps;
}

class ScoreReader {
public:
    void ReadLine(const Words& words) {
        const std::string& keyword = words.front();
        if (keyword == "instrument") {
            // Naming an instrument again reopens it and adds to its partials. The pointer outlives
            // later insertions because `std::map` does not move its elements.
            _instrument = &_score.instruments[Word(words, 1)];
        } else if (keyword == "sound" || keyword == "music") {
            BeginClip(words);
        } else if (keyword == "phrase") {
            const std::string& name = Word(words, 1);
            // Expanded before the name is entered, so a phrase cannot quote itself on its first
            // line. Further lines of the same name lengthen it.
            const std::vector<Step> steps = Steps(std::span(words).subspan(2));
            _phrases[name].insert(_phrases[name].end(), steps.begin(), steps.end());
        } else if (_instrument) {
            ReadInstrumentLine(words);
        } else if (!_score.clips.empty()) {
            ReadClipLine(words, _score.clips.back());
        } else {
            Fail("'{}' stands outside any instrument or clip", keyword);
        }
    }

    Score TakeScore() { return std::move(_score); }

private:
    void BeginClip(const Words& words) {
        Clip clip;
        if (words.size() > 2) {
            if (words[2] != "like") Fail("'like' was expected, not '{}'", words[2]);
            const auto model = std::ranges::find(_score.clips, Word(words, 3), &Clip::name);
            if (model == _score.clips.end()) Fail("there is no clip '{}'", words[3]);
            // The copy brings the model's notes, length and settings, and new `play` lines add to
            // them. It is made before `push_back`, which may move the clips.
            clip = *model;
        }
        clip.name = Word(words, 1);
        clip.isMusic = words[0] == "music";
        _score.clips.push_back(std::move(clip));
        _instrument = nullptr;
        // The tempo belongs to the reader and not to the clip, so `like` does not pass it on.
        _beat = 1;
    }

    void ReadInstrumentLine(const Words& words) {
        const auto value = [&](size_t index) { return Number(Word(words, index)); };
        const std::string& keyword = words.front();
        if (keyword == "sine") {
            // Sharpness stays 0, by which `AddNote` tells a sine from noise.
            _instrument->partials.push_back({value(1), value(2), value(3)});
        } else if (keyword == "noise") {
            _instrument->partials.push_back({value(1), value(2), value(3), value(4)});
        } else if (keyword == "envelope") {
            _instrument->attack = value(1);
            _instrument->release = value(2);
        } else if (keyword == "bend") {
            _instrument->bend = value(1);
            _instrument->bendTime = value(2);
        } else if (keyword == "vibrato") {
            _instrument->vibrato = value(1);
            _instrument->vibratoRate = value(2);
        } else {
            Fail("an instrument has no '{}'", keyword);
        }
    }

    void ReadClipLine(const Words& words, Clip& clip) {
        const std::string& keyword = words.front();
        if (keyword == "play") {
            ReadPlay(words, clip);
        } else if (keyword == "peak") {
            clip.peakDecibels = Number(Word(words, 1));
            if (clip.peakDecibels >= 0) Fail("the peak must be below 0 dB");
        } else if (keyword == "reverb") {
            clip.reverb = Number(Word(words, 1));
        } else if (keyword == "transpose") {
            clip.transpose = Number(Word(words, 1));
        } else if (keyword == "tempo") {
            // At tempo 120 a beat is 0.5 s. Only later `play` lines are affected, as notes are
            // stored in seconds.
            _beat = kSecondsPerMinute / Number(Word(words, 1));
        } else {
            Fail("a clip has no '{}'", keyword);
        }
    }

    void ReadPlay(const Words& words, Clip& clip) {
        Note first{.instrument = Word(words, 1), .length = _beat};
        Words figure;
        size_t next = 2;
        for (; Word(words, next) != ":"; ++next) {
            const Words option = Split(words[next], '=');
            const std::string& value = Word(option, 1);
            if (option[0] == "at") {
                first.start = Number(value) * _beat;
            } else if (option[0] == "step") {
                first.length = Number(value) * _beat;
            } else if (option[0] == "level") {
                first.level = Number(value);
            } else if (option[0] == "pan") {
                first.pan = Number(value);
            } else if (option[0] == "figure") {
                figure = Split(value, ',');
            } else {
                Fail("a line has no option '{}'", option[0]);
            }
        }
        const std::vector<Step> steps = Steps(std::span(words).subspan(next + 1));
        // With a figure, `step` is the length of one step of the figure, so a chord under a
        // four-step figure at `step=0.5` lasts two beats.
        AddLine(clip, first, figure.empty() ? steps : Accompany(steps, figure));
    }

    std::vector<Step> Steps(std::span<const std::string> words) const {
        std::vector<Step> steps;
        for (const std::string& word : words) {
            if (word == "|") continue;
            if (!word.starts_with('$')) {
                steps.push_back(Split(word, '+'));
                continue;
            }
            const auto phrase = _phrases.find(word.substr(1));
            if (phrase == _phrases.end()) Fail("there is no phrase '{}'", word);
            steps.insert(steps.end(), phrase->second.begin(), phrase->second.end());
        }
        return steps;
    }

    /// `note` is the pattern of the line's notes: it starts where the line does and is one step long.
    static void AddLine(Clip& clip, Note note, const std::vector<Step>& steps) {
        // Starts at the end, so that a hold which opens a line cannot lengthen a note of the line
        // before.
        size_t firstSounding = clip.notes.size();
        for (const Step& step : steps) {
            if (step.at(0) == kHold) {
                for (Note& held : std::span(clip.notes).subspan(firstSounding)) held.length += note.length;
            } else {
                // Done for a rest too: a hold after a rest only lets time pass. With steps of 0.5
                // s, `C4 - . -` gives one note of 1 s in a line of 2 s.
                firstSounding = clip.notes.size();
                if (step.front() != kRest) AddChord(clip, note, step);
            }
            note.start += note.length;
        }
        constexpr double kRounding = 1e-6;
        // All lines of a piece of music must end together, as it loops at that point; an effect's
        // lines may differ. The tolerance absorbs the rounding of summed steps.
        if (clip.isMusic && clip.length > 0 && std::abs(clip.length - note.start) > kRounding) {
            Fail("this line lasts {:.2f} s, and those before it {:.2f} s", note.start, clip.length);
        }
        clip.length = std::max(clip.length, note.start);
    }

    static void AddChord(Clip& clip, Note note, const Step& names) {
        for (const std::string& name : names) {
            const Words glide = Split(name, '>');
            note.pitch = Pitch(glide.at(0));
            // Without `>` both ends are the same word, so the pitches are equal; `C4>G4` glides
            // from 60 to 67.
            note.finalPitch = Pitch(glide.back());
            clip.notes.push_back(note);
        }
    }

    Score _score;
    std::map<std::string, std::vector<Step>> _phrases;
    Instrument* _instrument = nullptr;  ///< The one being described; null while a clip is.
    double _beat = 1;
};

void CheckInstruments(const Score& score) {
    for (const Clip& clip : score.clips) {
        // A clip without notes has no sound that `Synthesise` could bring to its peak.
        if (clip.notes.empty()) Fail("{} has no notes", clip.name);
        for (const Note& note : clip.notes) {
            if (!score.instruments.contains(note.instrument)) {
                Fail("{}: there is no instrument '{}'", clip.name, note.instrument);
            }
        }
    }
}

}  // namespace

Score ReadScore(std::span<const std::filesystem::path> files) {
    ScoreReader reader;
    for (const std::filesystem::path& file : files) {
        std::ifstream stream(file);
        if (!stream) Fail("{} cannot be read", file.string());
        std::string line;
        for (int lineNumber = 1; std::getline(stream, line); ++lineNumber) {
            const Words words = Split(line.substr(0, line.find(';')), ' ');
            try {
                if (!words.empty()) reader.ReadLine(words);
            } catch (const std::exception& error) {
                // Catches library exceptions, such as that of `at`, as well as those of `Fail`,
                // and puts the place in front.
                Fail("{}:{}: {}", file.string(), lineNumber, error.what());
            }
        }
    }
    Score score = reader.TakeScore();
    CheckInstruments(score);
    return score;
}

}  // namespace glacet::sound
