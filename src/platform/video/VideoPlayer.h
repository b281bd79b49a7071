/// Plays a video file: the picture into a texture and the sound to the device. It follows the runtime's
/// clock, so it plays just the same without a window, and stands still while its object is inactive.
///
///     <VideoPlayer/>
#pragma once

#include <filesystem>
#include <future>
#include <memory>
#include <string>

#include "platform/reactive/Event.h"
#include "platform/scene/Component.h"
#include "platform/video/VideoDecoder.h"

namespace glacet {

class Texture;

class VideoPlayer final : public Component {
public:
    VideoPlayer();
    ~VideoPlayer() override;

    /// Drops the video that it had and opens this one. On a later frame `OnPrepared` or `OnError` follows.
    void Prepare(std::filesystem::path file);
    /// Drops the video, or its preparation; no event follows.
    void Stop();

    /// Goes on from the current time, or from the start when that is the end. Nothing before `OnPrepared`.
    void Play();
    void Pause();
    void Seek(double seconds);
    void SetMuted(bool isMuted);

    [[nodiscard]] bool IsPrepared() const { return _decoder != nullptr; }
    [[nodiscard]] bool IsPlaying() const { return _isPlaying; }
    [[nodiscard]] bool IsMuted() const { return _isMuted; }
    /// In seconds. At the end the time is exactly the length.
    [[nodiscard]] double Time() const { return _time; }
    /// These three are 0 until it is prepared.
    [[nodiscard]] double Length() const;
    [[nodiscard]] int Width() const;
    [[nodiscard]] int Height() const;
    /// The picture at the current time: one texture for each video, and null until it is prepared.
    [[nodiscard]] const std::shared_ptr<Texture>& Picture() const { return _picture; }

    Event<> OnPrepared;
    Event<> OnFinished;
    /// The file is missing, or is no video that can be played.
    Event<const std::string&> OnError;

private:
    void Update() override;
    void OnDisable() override { Hush(); }

    Routine Open(std::filesystem::path file);
    void ShowPicture();
    void FeedSound();
    /// Takes back the sound that is queued ahead.
    void Hush();
    /// Lets go of the video, and of its opening, off the main thread.
    void LetGo();

    RoutineHandle _preparation;
    std::future<OpenedVideo> _opening;
    std::unique_ptr<VideoDecoder> _decoder;
    std::shared_ptr<Texture> _picture;
    double _time = 0;
    bool _isPlaying = false;
    bool _isMuted = false;
    bool _isSounding = false;
};

}  // namespace glacet
