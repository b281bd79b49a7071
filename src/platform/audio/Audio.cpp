/*
 * Keeps a table of clips by name and passes what should sound to a device that is opened on
 * another thread. `Play` and `Stop` record their effect in the clips and in `_music` whether or
 * not there is a device, so play counts and events are the same in silence. `AdoptDevice`, called
 * as frames start, brings a newly opened device up to that record, then watches it and gives it up
 * if it turns out to play nothing.
 */
#include "platform/audio/Audio.h"

#include <algorithm>

#include <pugixml.hpp>

#include "platform/audio/AudioDevice.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/RuntimeLocal.h"

namespace glacet {
namespace {

/// Copies of an effect that start closer together than this sound like one, only louder.
constexpr double kShortestRepeat = 0.04;
/// An effect that has waited longer than this for the device to open no longer belongs to what is on screen.
constexpr double kLongestDelay = 0.25;

RuntimeLocal<Audio> audio;

}  // namespace

Audio::Audio() {
    ReadIndex();
    if (!Runtime::Current().IsHeadless())
        _adoption = Runtime::Current().OnFrameStart.Add(this, &Audio::AdoptDevice);
}

Audio::~Audio() = default;

Audio& Audio::Current() {
    return *audio;
}

void Audio::ReadIndex() {
    const auto folder = Runtime::Current().Options().assetsDir / "sound";
    pugi::xml_document index;
    if (!index.load_file((folder / "sounds.xml").c_str())) LogError("The list of sounds cannot be read");
    for (const pugi::xml_node sound : index.child("Sounds").children("Sound")) {
        // A name listed twice keeps the later entry.
        _clips[sound.attribute("name").value()] = {.file = folder / sound.attribute("file").value(),
                                                   .isMusic = sound.attribute("music").as_bool()};
    }
}

void Audio::AdoptDevice() {
    if (_device) return LeaveBottomlessDevice();
    // Begun in a frame, when the window is up: SDL cannot start two of its parts at the same time.
    if (!_opening.valid()) _opening = std::async(std::launch::async, AudioDevice::Open);
    // Waiting for zero seconds only asks, so no frame stands still while the device opens.
    if (_opening.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
    _device = _opening.get();
    if (!_device) {
        // `get` has emptied `_opening`, so another call would start opening a device again.
        _adoption.Dispose();
        LogInfo("There is no sound device; going on in silence");
        return;
    }
    _device->SetVolume(_volume);
    // Catches up with what was asked for before the device was there: an effect begun 0.1 s ago
    // starts now from its beginning, one begun 0.3 s ago is left out.
    for (const auto& [name, clip] : _clips) {
        if (clip.isMusic ? name == _music : clip.StartedWithin(kLongestDelay)) Start(clip);
    }
}

void Audio::LeaveBottomlessDevice() {
    if (!_device->IsBottomless()) return;
    _adoption.Dispose();
    // The move leaves `_device` null, so later calls go the silent way.
    _closing = std::async(std::launch::async, AudioDevice::Close, std::move(_device));
    LogInfo("The sound device plays nothing; going on in silence");
}

void Audio::Play(std::string_view name) {
    const auto entry = _clips.find(name);
    if (entry == _clips.end()) {
        LogWarning("There is no sound named {}", name);
        return;
    }
    Clip& clip = entry->second;
    if (clip.isMusic) {
        if (_music == name) return;
        _music = name;
    }
    // `startedAt` changes only when the clip really starts. Of calls at 0, 0.03 and 0.06 s, the
    // first and last start the effect, but all three are counted and raise the event.
    if (clip.isMusic || !clip.StartedWithin(kShortestRepeat)) {
        clip.startedAt = Clock::Current().RealTime();
        Start(clip);
    }
    ++clip.playCount;
    OnPlayed.Raise(entry->first);
}

void Audio::Start(const Clip& clip) {
    if (!_device) return;
    if (clip.isMusic) {
        _device->PlayMusic(clip.file);
    } else {
        _device->PlayEffect(clip.file);
    }
}

void Audio::Stop(std::string_view name) {
    const auto entry = _clips.find(name);
    if (entry == _clips.end()) return;
    // Without a start time, the effect can start again at once, and a device that opens later does
    // not pick it up.
    entry->second.startedAt.reset();
    if (_music == name) {
        _music.clear();
        if (_device) _device->StopMusic();
    } else if (_device) {
        _device->StopEffect(entry->second.file);
    }
}

void Audio::SetVolume(float volume) {
    _volume = std::clamp(volume, 0.0f, 1.0f);
    if (_device) _device->SetVolume(_volume);
}

int Audio::PlayCount(std::string_view name) const {
    const auto entry = _clips.find(name);
    return entry == _clips.end() ? 0 : entry->second.playCount;
}

bool Audio::Clip::StartedWithin(double seconds) const {
    return startedAt && Clock::Current().RealTime() - *startedAt < seconds;
}

}  // namespace glacet
