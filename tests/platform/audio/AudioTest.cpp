/*
 * Checks the game's sound files by measuring their samples, and the audio player by what it
 * counts, logs and sends to a recording device. Some tests read clips straight from the assets
 * folder; those on RecordedAudioTest call AwaitDevice() and then measure the output. Environment
 * variables that shape the device must be set before that call.
 */
#include <complex>
#include <numbers>

#include "board/data/SoundType.h"
#include "platform/audio/Audio.h"
#include "platform/core/Log.h"
#include "support/RecordedAudioTest.h"

namespace glacet {
namespace {

using namespace SOUND_TYPE;
using AudioTest = RuntimeTest;

constexpr double kRate = 44100;

std::vector<std::int16_t> ClipSamples(std::string_view name) {
    // Assumes that the samples follow directly after a header of 44 bytes.
    constexpr size_t kWavHeader = 44;
    return SamplesOf(DefaultAssetsDir() / "sound" / fmt::format("{}.wav", name), kWavHeader);
}

/// The loudest semitone of a clip's first fifth of a second, counted from the C above middle C.
int PitchOf(std::string_view name) {
    const auto samples = ClipSamples(name);
    std::map<double, int> semitonesByStrength;
    for (int semitone = -6; semitone <= 20; ++semitone) {
        // Radians per frame of the tested note; 523.25 Hz is semitone 0, and 12 semitones double
        // it.
        const double turn = 2 * std::numbers::pi * 523.25 * std::exp2(semitone / 12.0) / kRate;
        std::complex<double> sum;
        // Correlates the left channel, every second sample, with that note; the clip must hold at
        // least 8820 frames.
        for (int i = 0; i < kRate / 5; ++i) sum += std::polar(1.0, turn * i) * double(samples[2 * i]);
        semitonesByStrength[std::abs(sum)] = semitone;
    }
    return semitonesByStrength.rbegin()->second;
}

TEST_F(AudioTest, EveryEffectOfTheGameIsAudibleAndEndsInSilence) {
    for (const std::string_view name :
         {BUTTON_CLICK, BLOCK_SWITCH,   CANT_MOVE,   BLOCK_FALL,    BREAK_BLOCK,   BREAK_ICE,
          ADD_MOVE,     FIVEMOVE_LEFT,  SHUFFLE,     COMBINE_CLICK, GOAL_ACHIEVE,  ITEM_EXPLODE,
          USE_ITEM,     USE_UFO,        USE_DROPPER, USE_HAMMER,    USE_PROPELLER, MAKE_COMBO_ITEM,
          CROSS_ARROW,  WILDCARD_SWIRL, BRING_DOWN,  COUNT_DOWN,    GAME_OVER1,    GAME_CLEAR1,
          OPEN_GATE,    MOVE_NEXT_LEVEL}) {
        SCOPED_TRACE(name);
        Audio::Current().Play(name);
        ASSERT_EQ(Audio::Current().PlayCount(name), 1);
        const auto samples = ClipSamples(name);
        EXPECT_GT(PeakOf(samples), 1000);
        EXPECT_LT(PeakOf(samples), 20'000);
        // The last 50 stereo frames are near zero, so the effect does not end in a click.
        EXPECT_LT(PeakOf(std::span(samples).last(100)), 4);
    }
}

TEST(Sounds, TheBreaksClimbAMajorScale) {
    std::vector<int> pitches;
    for (int combo = 1; combo <= 9; ++combo)
        pitches.push_back(PitchOf(fmt::format("{}_{}", BREAK_BLOCK, combo)));
    // Steps of 2 2 1 2 2 2 1 reach the octave at 12; the ninth break goes on to 14.
    EXPECT_EQ(pitches, (std::vector{0, 2, 4, 5, 7, 9, 11, 12, 14}));
}

TEST(Sounds, MusicRunsThroughItsSeam) {
    for (const std::string_view name : {LOBBY_BGM, IN_GAME_BGM}) {
        const auto samples = ClipSamples(name);
        // Continues the left channel by one step in a straight line: after 100 and 110 the loop
        // should start near 120.
        const int expected = 2 * samples.end()[-2] - samples.end()[-4];
        EXPECT_NEAR(samples.front(), expected, 20) << name;
        // A silent ending would also join smoothly, so the music must still sound here.
        EXPECT_GT(PeakOf(std::span(samples).last(2000)), 300) << name;
    }
}

TEST_F(AudioTest, OneMusicPlaysAtATimeAndIsNotRestarted) {
    Audio& audio = Audio::Current();
    audio.Play(LOBBY_BGM);
    audio.Play(LOBBY_BGM);
    EXPECT_EQ(audio.PlayCount(LOBBY_BGM), 1);
    audio.Play(IN_GAME_BGM);
    audio.Play(BUTTON_CLICK);
    // Stopping music that is no longer current changes nothing.
    audio.Stop(LOBBY_BGM);
    EXPECT_EQ(audio.Music(), IN_GAME_BGM);
    audio.Stop(IN_GAME_BGM);
    EXPECT_EQ(audio.Music(), "");

    audio.Play("Nonsense");
    EXPECT_TRUE(log.Contains("no sound named Nonsense"));
}

TEST_F(RecordedAudioTest, MusicAskedForBeforeTheDeviceOpensIsHeardUntilMutedOrStopped) {
    Audio& audio = Audio::Current();
    audio.Play(LOBBY_BGM);
    AwaitDevice();
    EXPECT_GT(Listen(), 500);
    audio.SetVolume(0);
    audio.Play(GAME_CLEAR1);
    EXPECT_EQ(Listen(), 0);
    audio.SetVolume(1);
    audio.Stop(LOBBY_BGM);
    // With the lobby music stopped, what is heard comes from GAME_CLEAR1: a sound started while
    // muted keeps playing.
    EXPECT_GT(Listen(), 500);
    audio.Stop(GAME_CLEAR1);
    EXPECT_EQ(Listen(), 0);
}

TEST_F(RecordedAudioTest, AnEffectStartedManyTimesAtOnceIsNoLouder) {
    AwaitDevice();
    for (int i = 0; i < 20; ++i) Audio::Current().Play(ITEM_EXPLODE);
    Listen();
    // Copies summed in step would exceed the peak of a single clip.
    EXPECT_EQ(PeakSoFar(), PeakOf(ClipSamples(ITEM_EXPLODE)));
}

TEST_F(RecordedAudioTest, ADeviceThatTakesSoundFasterThanItCanPlayItIsLeftForSilence) {
    // Without its pause, the file takes every buffer at once, as a device that plays nothing does.
    const ScopedVariable pause("SDL_DISKAUDIODELAY", "0");
    Audio& audio = Audio::Current();
    audio.Play(LOBBY_BGM);
    AwaitDevice();
    ASSERT_NE(audio.Device(), nullptr);
    // Bounds the loop in real time, so a device that is not given up fails the test instead of
    // hanging it.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (audio.Device() && std::chrono::steady_clock::now() < giveUp) Runtime::Current().Frame(0);

    EXPECT_EQ(audio.Device(), nullptr);
    EXPECT_TRUE(log.Contains("plays nothing"));
    EXPECT_EQ(audio.Music(), LOBBY_BGM);
}

TEST_F(RecordedAudioTest, WithoutADeviceTheGameGoesOnInSilence) {
    // Names no driver that SDL has, so opening fails; the music asked for is still remembered.
    const ScopedVariable driver("SDL_AUDIODRIVER", "none");
    AwaitDevice();
    Audio::Current().Play(LOBBY_BGM);
    EXPECT_EQ(Audio::Current().Device(), nullptr);
    EXPECT_EQ(Audio::Current().Music(), LOBBY_BGM);
}

}  // namespace
}  // namespace glacet
