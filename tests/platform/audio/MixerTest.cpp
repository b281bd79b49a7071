/*
 * Builds WAV files byte by byte, reads them back through WaveFile, and checks the mixer's output
 * sample by sample. The helpers compose a file from chunks, so a test can leave one out, cut it or
 * misstate its size. The fixture writes the bytes to a temporary file and opens that. Each Mix()
 * call goes on where the last one stopped, so the order of calls matters.
 */
#include <gtest/gtest.h>

#include "common/TemporaryFolder.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/Mixer.h"

namespace glacet {
namespace {

// The lowest byte comes first, as WAV demands: 0x1234 in 2 bytes gives 34 12.
std::string LittleEndian(std::uint32_t value, int bytes) {
    std::string text;
    for (int i = 0; i < bytes; ++i) text += static_cast<char>(value >> (8 * i) & 0xFF);
    return text;
}

// The defaults describe a format that the reader accepts; a test overrides a single field to be
// refused.
struct Format {
    int tag = 1;
    int channels = AudioDevice::kChannels;
    int rate = AudioDevice::kSampleRate;
    int bits = 16;
};

std::string FormatChunk(Format format) {
    // 16 is the length of the fields that follow. The 4 bytes per frame stay fixed even when a
    // test changes channels or bits.
    return "fmt " + LittleEndian(16, 4) + LittleEndian(format.tag, 2) + LittleEndian(format.channels, 2) +
           LittleEndian(format.rate, 4) + LittleEndian(format.rate * 4, 4) + LittleEndian(4, 2) +
           LittleEndian(format.bits, 2);
}

// The stated length is passed separately so that a test can promise more than the chunk holds.
std::string DataChunk(const std::vector<std::int16_t>& samples, size_t statedBytes) {
    std::string bytes = "data" + LittleEndian(statedBytes, 4);
    for (const std::int16_t sample : samples) bytes += LittleEndian(static_cast<std::uint16_t>(sample), 2);
    return bytes;
}

std::string Wave(std::string chunks) {
    // The RIFF length counts the word WAVE and the chunks, but not the 8 bytes before them.
    return "RIFF" + LittleEndian(chunks.size() + 4, 4) + "WAVE" + chunks;
}

std::string Wave(const std::vector<std::int16_t>& samples) {
    return Wave(FormatChunk({}) + DataChunk(samples, samples.size() * 2));
}

class MixerTest : public testing::Test {
protected:
    std::unique_ptr<WaveFile> Open(std::string_view content) {
        folder.Write("clip.wav", content);
        error.clear();
        return WaveFile::Open(folder.Path() / "clip.wav", error);
    }

    std::vector<std::int16_t> Mix(size_t frames) {
        // Starts from a nonzero filler, so a mixer that left silence unwritten would be noticed.
        std::vector<std::int16_t> samples(frames * 2, 12345);
        mixer.Mix(samples);
        return samples;
    }

    TemporaryFolder folder;
    std::string error;
    Mixer mixer;
};

TEST_F(MixerTest, ReadsTheSamplesOfAWaveFilePastChunksThatItDoesNotKnow) {
    // A chunk of odd length is followed by a padding byte that its length does not count: 3 is
    // stated, 4 must be skipped.
    const auto wave = Open(Wave(FormatChunk({}) + "LIST" + LittleEndian(3, 4) + "abc" + '\0' +
                                DataChunk({1, -2, 300, -32768, 7, 8}, 12)));
    ASSERT_TRUE(wave) << error;
    EXPECT_EQ(wave->SampleCount(), 6u);
    std::vector<std::int16_t> samples(5);
    // Whole frames only.
    ASSERT_EQ(wave->Read(samples), 4u);
    EXPECT_EQ(samples, (std::vector<std::int16_t>{1, -2, 300, -32768, 0}));
    EXPECT_EQ(wave->Read(samples), 2u);
    EXPECT_EQ(wave->Read(samples), 0u);
    wave->Rewind();
    EXPECT_EQ(wave->Read(samples), 4u);
    EXPECT_EQ(samples[2], 300);
}

TEST_F(MixerTest, RefusesWhatIsNotAWaveFileOfTheGamesKind) {
    const std::vector<std::int16_t> samples{1, 2};
    // Cutting the format chunk at 20 leaves 12 of its 16 bytes after the chunk header.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"", "not a WAV file"},
        {"RIFF\4\0\0\0AVI ", "not a WAV file"},
        {Wave(DataChunk(samples, 4)), "no format"},
        {Wave(FormatChunk({})), "no samples"},
        {Wave(FormatChunk({}).substr(0, 20)), "cut short"},
        {Wave(FormatChunk({.tag = 3}) + DataChunk(samples, 4)), "not 16-bit stereo"},
        {Wave(FormatChunk({.channels = 1}) + DataChunk(samples, 4)), "not 16-bit stereo"},
        {Wave(FormatChunk({.rate = 22050}) + DataChunk(samples, 4)), "not 16-bit stereo"},
        {Wave(FormatChunk({.bits = 8}) + DataChunk(samples, 4)), "not 16-bit stereo"},
    };
    for (const auto& [content, reason] : cases) {
        EXPECT_FALSE(Open(content)) << reason;
        EXPECT_NE(error.find(reason), std::string::npos) << error;
    }
}

TEST_F(MixerTest, AFileCutShortKeepsTheFramesThatItHas) {
    // Five samples are 10 bytes, which hold two whole frames; the fifth sample is dropped.
    const auto wave = Open(Wave(FormatChunk({}) + DataChunk({1, 2, 3, 4, 5}, 0xFFFFFFF0)));
    ASSERT_TRUE(wave) << error;
    EXPECT_EQ(wave->SampleCount(), 4u);
}

TEST_F(MixerTest, AddsTheEffectsAtTheVolumeAndClipsTheSum) {
    const Mixer::Samples loud{30000, -30000, 30000, -30000};
    const Mixer::Samples soft{100, 200};
    mixer.PlayEffect(loud);
    mixer.PlayEffect(loud);
    mixer.PlayEffect(soft);
    // 30000 + 30000 + 100 is held at 32767 instead of wrapping; the third frame lies past the end
    // of the effects.
    EXPECT_EQ(Mix(3), (std::vector<std::int16_t>{32767, -32768, 32767, -32768, 0, 0}));
    EXPECT_EQ(Mix(1), (std::vector<std::int16_t>{0, 0}));

    mixer.SetVolume(0.5);
    mixer.PlayEffect(soft);
    EXPECT_EQ(Mix(1), (std::vector<std::int16_t>{50, 100}));
}

TEST_F(MixerTest, TheOldestCopyOfAnEffectGivesWayAndStoppingSilencesEveryCopy) {
    Mixer::Samples effect(200, 1000);
    // Marks the beginning, so the sum below shows that a copy has just started.
    effect[0] = 1;
    for (int copy = 0; copy < Mixer::kVoicesPerEffect; ++copy) {
        mixer.PlayEffect(effect);
        Mix(10);
    }
    // The first copy gives way to the new one, which starts from the beginning.
    mixer.PlayEffect(effect);
    // Holds for three voices per effect: two older copies add 1000 each and the new one its first
    // sample, 1.
    EXPECT_EQ(Mix(1)[0], 1 + 2 * 1000);

    const Mixer::Samples other(2000, 7);
    mixer.PlayEffect(other);
    mixer.StopEffect(effect);
    EXPECT_EQ(Mix(1)[0], 7);
}

TEST_F(MixerTest, EveryVoiceTakenLeavesANewEffectUnheard) {
    // Equal content in separate objects counts as different effects, so the limit per effect does
    // not apply. A voice adds 1, so the sum counts the voices.
    std::vector<Mixer::Samples> effects(Mixer::kVoices + 1, Mixer::Samples(8, 1));
    for (const auto& effect : effects) mixer.PlayEffect(effect);
    EXPECT_EQ(Mix(1)[0], Mixer::kVoices);
}

TEST_F(MixerTest, MusicFadesInAndLoopsWithoutEnd) {
    std::vector<std::int16_t> samples(2 * 10000, 10000);
    auto music = Open(Wave(samples));
    ASSERT_TRUE(music) << error;
    EXPECT_FALSE(mixer.SetMusic(std::move(music)));
    const auto first = Mix(1);
    EXPECT_EQ(first[0], 0);
    const size_t fadeFrames = Mixer::kMusicFadeInSeconds * AudioDevice::kSampleRate;
    const auto faded = Mix(fadeFrames);
    // Two samples make a frame, so index fadeFrames lies halfway through the fade: half of 10000.
    EXPECT_NEAR(faded[fadeFrames], 5000, 2);
    EXPECT_EQ(faded.back(), 10000);
    // Far past the end of the file, which is shorter than the fade.
    EXPECT_EQ(Mix(25000), std::vector<std::int16_t>(50000, 10000));

    EXPECT_TRUE(mixer.SetMusic(nullptr));
    EXPECT_EQ(Mix(2), std::vector<std::int16_t>(4, 0));
}

}  // namespace
}  // namespace glacet
