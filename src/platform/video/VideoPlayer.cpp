#include "platform/video/VideoPlayer.h"

#include <algorithm>
#include <future>
#include <vector>

#include "platform/audio/Audio.h"
#include "platform/audio/AudioDevice.h"
#include "platform/core/Clock.h"
#include "platform/core/RuntimeLocal.h"
#include "platform/render/Texture.h"
#include "platform/video/VideoDecoder.h"

namespace glacet {
namespace {

/// How far ahead of the picture sound is queued, so that a slow frame leaves no gap in it.
constexpr double kSoundLead = 0.3;
/// Without a window, a video is taken this many frames after it is asked for: enough for the video module
/// to load on another core, as for a whole screen's picture to be decoded.
constexpr int kFramesForOpening = 3;

/// What is being let go of on other threads. The runtime waits for these as it ends.
RuntimeLocal<std::vector<std::future<void>>> closings;

/// The last decoder to go closes the video module, which takes milliseconds, and one that is still being
/// opened would have to be waited for: either is let go of on another thread.
template <class Held>
void LetGoOnAThread(Held held) {
    std::erase_if(*closings, [](const std::future<void>& closing) {
        return closing.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    });
    closings->push_back(std::async(std::launch::async, [held = std::move(held)]() mutable {
        [[maybe_unused]] const auto gone = std::move(held);
    }));
}

}  // namespace

VideoPlayer::VideoPlayer() = default;

VideoPlayer::~VideoPlayer() {
    LetGo();
}

void VideoPlayer::Prepare(std::filesystem::path file) {
    Stop();
    _preparation = StartCoroutine(Open(std::move(file)));
}

Routine VideoPlayer::Open(std::filesystem::path file) {
    // On a thread of its own: the first video loads the video module, which would stop the frame.
    _opening = std::async(std::launch::async, OpenVideo, std::move(file));
    if (Clock::Current().IsVirtual()) {
        // Virtual time stands still while the file is opened, so a run without a window takes the video
        // on the same frame every time, waiting then for it if need be.
        for (int frame = 0; frame < kFramesForOpening; ++frame) co_await NextFrame();
    } else {
        do {
            co_await NextFrame();
        } while (_opening.wait_for(std::chrono::seconds(0)) == std::future_status::timeout);
    }

    OpenedVideo opened = _opening.get();
    if (!opened.decoder) {
        OnError.Raise(opened.error);
        co_return;
    }
    _decoder = std::move(opened.decoder);
    _picture = Texture::Create(Width(), Height());
    ShowPicture();
    OnPrepared.Raise();
}

void VideoPlayer::Stop() {
    _preparation.Stop();
    Pause();
    LetGo();
    _picture.reset();
    _time = 0;
}

void VideoPlayer::LetGo() {
    if (_opening.valid()) LetGoOnAThread(std::move(_opening));
    if (_decoder) LetGoOnAThread(std::move(_decoder));
}

void VideoPlayer::Play() {
    if (!_decoder) return;
    if (_time >= Length()) Seek(0);
    _isPlaying = true;
}

void VideoPlayer::Pause() {
    _isPlaying = false;
    Hush();
}

void VideoPlayer::Seek(double seconds) {
    if (!_decoder) return;
    Hush();
    _time = std::clamp(seconds, 0.0, Length());
    _decoder->SeekPicture(_time);
    ShowPicture();
}

void VideoPlayer::SetMuted(bool isMuted) {
    _isMuted = isMuted;
    if (isMuted) Hush();
}

double VideoPlayer::Length() const {
    return _decoder ? _decoder->GetFormat().length : 0;
}

int VideoPlayer::Width() const {
    return _decoder ? _decoder->GetFormat().width : 0;
}

int VideoPlayer::Height() const {
    return _decoder ? _decoder->GetFormat().height : 0;
}

void VideoPlayer::Update() {
    if (!_isPlaying) return;
    _time = std::min(_time + Clock::Current().RealDeltaTime(), Length());
    ShowPicture();
    if (_time < Length()) {
        FeedSound();
    } else {
        Pause();
        OnFinished.Raise();
    }
}

void VideoPlayer::ShowPicture() {
    const auto pixels = _decoder->PictureAt(_time);
    if (!pixels.empty()) _picture->SetPixels(pixels);
}

void VideoPlayer::FeedSound() {
    AudioDevice* device = Audio::Current().Device();
    if (!device || _isMuted) return;
    if (!_isSounding) _decoder->SeekSound(_time);
    _isSounding = true;
    device->QueueStream(_decoder->SoundUntil(_time + kSoundLead));
}

void VideoPlayer::Hush() {
    // The device may have gone since the sound began.
    AudioDevice* device = Audio::Current().Device();
    if (_isSounding && device) device->ClearStream();
    _isSounding = false;
}

}  // namespace glacet
