#include <fstream>
#include <thread>

#include <gmock/gmock.h>

#include "platform/core/Log.h"
#include "platform/render/Texture.h"
#include "platform/scene/SceneObject.h"
#include "platform/video/VideoPlayer.h"
#include "support/RecordedAudioTest.h"

namespace glacet {
namespace {

using testing::ElementsAre;

/// A second each of red, green and blue, 50 by 30 pixels, over a tone.
const std::filesystem::path& Film() {
    static const TemporaryFolder folder;
    static const auto file = folder.Path() / "film.mp4";
    if (Files::Exists(file)) return file;
    const std::string command = fmt::format(
        "ffmpeg -nostdin -v error -filter_complex 'color=red:50x30:10:1[r];color=lime:50x30:10:1[g];"
        "color=blue:50x30:10:1[b];[r][g][b]concat=3;sine=440:r=22050:d=3' -c:v mpeg4 -g 15 -c:a aac '{}'",
        file.string());
    EXPECT_EQ(std::system(command.c_str()), 0);
    return file;
}

/// A run without a window takes a video on this frame after it is asked for, whenever its file opens.
constexpr int kFramesForOpening = 3;

VideoPlayer& NewPlayer() {
    return *SceneObject::Create("Video")->AddComponent<VideoPlayer>();
}

class VideoPlayerTest : public RuntimeTest {
protected:
    VideoPlayerTest() {
        player.OnPrepared.Add(this, [this] { events.emplace_back("prepared"); });
        player.OnFinished.Add(this, [this] { events.emplace_back("finished"); });
        player.OnError.Add(this, [this](const std::string&) { events.emplace_back("error"); });
    }

    /// The last pixel, with each channel rounded to all or nothing.
    Pixel Colour() const { return (player.Picture()->Pixels()->pixels.back() >> 7 & 0x01010101) * 0xff; }

    static constexpr Pixel kRed = 0xffff0000;
    static constexpr Pixel kGreen = 0xff00ff00;
    static constexpr Pixel kBlue = 0xff0000ff;

    VideoPlayer& player = NewPlayer();
    std::vector<std::string> events;
};

TEST_F(VideoPlayerTest, PlaysPausesAndSeeksOnTheRuntimesClock) {
    player.Prepare(Film());
    Frames(kFramesForOpening - 1);
    EXPECT_TRUE(events.empty());
    Frames(1);
    ASSERT_THAT(events, ElementsAre("prepared"));
    EXPECT_EQ(std::pair(player.Width(), player.Height()), std::pair(50, 30));
    EXPECT_NEAR(player.Length(), 3, 0.1);
    EXPECT_EQ(Colour(), kRed);

    player.Play();
    RunFor(1.2);
    player.Pause();
    RunFor(5);
    EXPECT_NEAR(player.Time(), 1.2, 0.02);
    EXPECT_EQ(Colour(), kGreen);

    for (const auto& [time, colour] : {std::pair{99.0, kBlue}, {0.5, kRed}, {2.2, kBlue}, {1.3, kGreen}}) {
        player.Seek(time);
        EXPECT_EQ(Colour(), colour) << time;
    }
    player.Play();
    RunFor(2);
    EXPECT_THAT(events, ElementsAre("prepared", "finished"));
    EXPECT_EQ(player.Time(), player.Length());
    EXPECT_FALSE(player.IsPlaying());

    player.Play();
    EXPECT_EQ(Colour(), kRed);
}

TEST_F(VideoPlayerTest, OnlyALocalVideoFileIsPlayed) {
    const std::string film = Files::Read(Film()).value();
    dataFolder.Write("film.mp4", film);
    dataFolder.Write("cut.mp4", film.substr(0, film.size() / 2));
    dataFolder.Write("page.mp4", "<html>Not found</html>");
    dataFolder.Write("list.mp4", "ffconcat version 1.0\nfile film.mp4\nduration 3\n");
    const auto& folder = dataFolder.Path();
    for (const auto& file : {folder / "cut.mp4", folder / "page.mp4", folder / "list.mp4",
                             folder / "none.mp4", std::filesystem::path("concat:" + Film().string())}) {
        player.Prepare(file);
        Frames(kFramesForOpening);
        player.Play();
        EXPECT_THAT(std::exchange(events, {}), ElementsAre("error")) << file;
        EXPECT_FALSE(player.IsPlaying());
    }
}

TEST_F(VideoPlayerTest, CanBeStoppedAtAnyMoment) {
    player.Prepare(Film());
    player.Stop();
    VideoPlayer& gone = NewPlayer();
    gone.OnPrepared.Add(this, [this] { events.emplace_back("prepared too"); });
    gone.Prepare(Film());
    Frames(1);
    gone.Object().Destroy();
    Frames(kFramesForOpening);
    EXPECT_TRUE(events.empty());

    player.OnPrepared.Add(&player, &VideoPlayer::Play);
    player.OnFinished.Add(&player, &VideoPlayer::Stop);
    player.Prepare(Film());
    RunFor(4);
    EXPECT_THAT(events, ElementsAre("prepared", "finished"));
    EXPECT_FALSE(player.IsPrepared());
}

TEST_F(VideoPlayerTest, TheVideoModuleIsClosedWhenTheLastVideoGoesAndOpenedForTheNext) {
    const auto isLoaded = [] {
        std::ifstream maps("/proc/self/maps");
        for (std::string line; std::getline(maps, line);) {
            if (line.ends_with("/glacet_video.so")) return true;
        }
        return false;
    };
    VideoPlayer& other = NewPlayer();
    player.Prepare(Film());
    other.Prepare(Film());
    Frames(kFramesForOpening);
    ASSERT_TRUE(player.IsPrepared() && other.IsPrepared());
    EXPECT_TRUE(isLoaded());
    player.Stop();
    EXPECT_TRUE(isLoaded());
    other.Object().Destroy();
    Frames(1);
#ifndef __SANITIZE_ADDRESS__
    // A module built with the address sanitizer stays mapped when it is closed. It is closed on another
    // thread.
    for (int wait = 0; wait < 300 && isLoaded(); ++wait)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_FALSE(isLoaded());
#endif

    player.Prepare(Film());
    Frames(kFramesForOpening);
    EXPECT_TRUE(isLoaded());
    player.Play();
    RunFor(1.2);
    EXPECT_EQ(Colour(), kGreen);
    EXPECT_THAT(events, ElementsAre("prepared", "prepared"));
}

TEST_F(RecordedAudioTest, AVideoIsHeardOverAMutedGameUnlessItIsMutedOrGone) {
    VideoPlayer& player = NewPlayer();
    player.Prepare(Film());
    AwaitDevice();
    while (!player.IsPrepared()) Frames(1);
    Audio::Current().SetVolume(0);
    player.Play();
    RunFor(1);
    EXPECT_GT(Listen(), 1000);
    player.SetMuted(true);
    RunFor(0.5);
    EXPECT_EQ(Listen(), 0);
    player.SetMuted(false);
    RunFor(1);
    EXPECT_GT(Listen(), 1000);
    player.Object().Destroy();
    EXPECT_EQ(Listen(), 0);
}

}  // namespace
}  // namespace glacet
