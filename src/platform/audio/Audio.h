/// Plays the clips of `assets/sound` by name. Without a window or a sound device all is silent, but what
/// would be playing is still known.
#pragma once

#include <filesystem>
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/reactive/Event.h"

namespace glacet {

class AudioDevice;

class Audio final : public Owner {
public:
    Audio();
    ~Audio();

    static Audio& Current();

    /// An effect plays once, over whatever else sounds. Music loops and replaces other music; asking for the
    /// music that is playing lets it go on. An unknown name is logged.
    void Play(std::string_view name);
    void Stop(std::string_view name);

    /// From 0 to 1, over effects and music. A video's sound has its own switch.
    void SetVolume(float volume);
    [[nodiscard]] float Volume() const { return _volume; }

    /// The music that is playing; empty for none.
    [[nodiscard]] const std::string& Music() const { return _music; }
    /// How often the clip has been started in this run.
    [[nodiscard]] int PlayCount(std::string_view name) const;

    /// Null until the device is open, and for good where there is none.
    [[nodiscard]] AudioDevice* Device() const { return _device.get(); }

    /// With the name of each clip that starts.
    Event<std::string_view> OnPlayed;

private:
    struct Clip {
        [[nodiscard]] bool StartedWithin(double seconds) const;

        std::filesystem::path file;
        bool isMusic = false;
        int playCount = 0;
        std::optional<double> startedAt;
    };

    void ReadIndex();
    /// Opens the device, and then watches it each frame.
    void AdoptDevice();
    void LeaveBottomlessDevice();
    void Start(const Clip& clip);

    std::map<std::string, Clip, std::less<>> _clips;
    std::string _music;
    float _volume = 1;
    Subscription _adoption;
    std::future<std::unique_ptr<AudioDevice>> _opening;
    std::unique_ptr<AudioDevice> _device;
    /// A device that the game gives up is closed on a thread, so that no frame waits for it; the game waits
    /// for it only when it ends.
    std::future<void> _closing;
};

}  // namespace glacet
