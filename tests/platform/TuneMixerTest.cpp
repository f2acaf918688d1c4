/*
 * Compares, sample by sample, what TuneMixer streams with the same sound decoded whole by
 * SDL_mixer. The fixture opens a dummy device, which only fixes the format of the decoding; the
 * tests pull the samples from the tunes themselves through Mix, so time passes only as far as they
 * ask. A frame is one sample for each channel, so in stereo the sample offsets are twice the frame
 * counts.
 */
#include "platform/audio/TuneMixer.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

#include "platform/files/FolderSource.h"
#include "platform/files/Installation.h"
#include "platform/system/Sdl.h"

namespace {

using Samples = std::vector<Sint16>;

/// Compares what the tunes play with the sounds as SDL_mixer decodes them whole, at the format of a device of its own.
class TuneMixerTest : public testing::Test {
protected:
    TuneMixerTest() {
        // The device may give another format than was asked for, so the real one is queried into
        // the members.
        isOpen = audio.IsRunning() && Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) == 0;
        Mix_QuerySpec(&rate, &format, &channels);
    }
    ~TuneMixerTest() override {
        // Runs before the members are destroyed, so the device closes while the audio subsystem is
        // still up.
        if (isOpen) Mix_CloseAudio();
        unsetenv("SDL_AUDIODRIVER");
    }

    std::string File(const std::string& sound) const { return resources.Read("sounds/" + sound + ".ogg").value(); }

    /// The whole sound, as the effects are held.
    Samples Decoded(const std::string& sound) const {
        const std::string bytes = File(sound);
        // `true` lets SDL_mixer free the stream, but the bytes under it must live until the
        // decoding is done.
        Mix_Chunk* chunk = Mix_LoadWAV_RW(StreamOver(bytes), true);
        Samples samples(chunk->alen / sizeof(Sint16));
        std::memcpy(samples.data(), chunk->abuf, chunk->alen);
        Mix_FreeChunk(chunk);
        return samples;
    }

    /// The next `frames`, asked for in pieces of `pieceFrames`, as the mixer would.
    Samples Mix(int frames, int pieceFrames = 1024) {
        Samples samples(static_cast<std::size_t>(frames * channels));
        for (int frame = 0; frame < frames; frame += pieceFrames) {
            // The last piece may be shorter. Lengths go to the mixer in bytes: 333 stereo frames
            // of 16 bits are 1332.
            const int piece = std::min(pieceFrames, frames - frame);
            tunes.Mix(reinterpret_cast<Uint8*>(samples.data() + frame * channels),
                      piece * channels * static_cast<int>(sizeof(Sint16)));
        }
        return samples;
    }

    /// From `from`, `count` samples of `whole` played round and round.
    static Samples Looped(const Samples& whole, std::size_t from, std::size_t count) {
        Samples samples(count);
        for (std::size_t index = 0; index < count; ++index) samples[index] = whole[(from + index) % whole.size()];
        return samples;
    }

    const FolderSource resources{InstallationFolder() / "resources"};
    // Declared before `audio` because its initializer chooses the driver, which must happen before
    // the subsystem starts.
    const bool isDummy = setenv("SDL_AUDIODRIVER", "dummy", true) == 0;
    SdlSubsystem audio{SDL_INIT_AUDIO};
    bool isOpen = false;
    int rate = 0;
    Uint16 format = 0;
    int channels = 0;
    TuneMixer tunes{AUDIO_S16SYS, 44100, 2};
};

TEST_F(TuneMixerTest, ATunePlaysAsDecodedWholeAndLoopsWithoutAGap) {
    // Without an open device of this format, Decoded would give nothing to compare with.
    ASSERT_TRUE(isOpen);
    ASSERT_EQ(format, AUDIO_S16SYS);
    const Samples whole = Decoded("combo-1");
    ASSERT_TRUE(tunes.Play(File("combo-1"), 0));

    // Pieces of odd sizes, and enough of them to go round more than twice.
    const int frames = static_cast<int>(whole.size()) / channels * 5 / 2;
    EXPECT_EQ(Mix(frames, 333), Looped(whole, 0, static_cast<std::size_t>(frames * channels)));
    // Goes on from where the last piece stopped, in the middle of a round; 7 frames are 14
    // samples.
    EXPECT_EQ(Mix(7, 7), Looped(whole, static_cast<std::size_t>(frames * channels), 14));
}

TEST_F(TuneMixerTest, TheNextTuneFadesInAndTheOneThatFadedOutIsLetGo) {
    const Samples before = Decoded("combo-1");
    const Samples next = Decoded("combo-2");
    ASSERT_TRUE(tunes.Play(File("combo-1"), 0));
    Mix(4410);
    // A twentieth of a second, which makes five pieces of 441 frames.
    const int fadeFrames = 2205;
    ASSERT_TRUE(tunes.Play(File("combo-2"), static_cast<float>(fadeFrames) / 44100));
    EXPECT_EQ(tunes.Collect(), 2);

    // The fade sets the volume of each piece: the first holds only the old tune, the last mostly the new one.
    const Samples fading = Mix(fadeFrames, 441);
    // The old tune had already played 4410 frames, so it goes on from sample 8820.
    EXPECT_EQ(Samples(fading.begin(), fading.begin() + 882), Looped(before, 4410 * 2, 882));
    EXPECT_EQ(tunes.Collect(), 1);
    // The new tune ran on during the fade, so now, at full volume, it stands 2205 frames in and
    // not at its start.
    EXPECT_EQ(Mix(441), Looped(next, fadeFrames * 2, 882));
}

TEST_F(TuneMixerTest, AThirdTuneCutsTheOneStillFadingOut) {
    ASSERT_TRUE(tunes.Play(File("combo-1"), 1));
    ASSERT_TRUE(tunes.Play(File("combo-2"), 1));
    ASSERT_TRUE(tunes.Play(File("combo-3"), 1));
    // The first tune was cut, leaving the second fading out and the third fading in. The play
    // without a fade below then leaves a single one.
    EXPECT_EQ(tunes.Collect(), 2);
    ASSERT_TRUE(tunes.Play(File("combo-1"), 0));
    EXPECT_EQ(tunes.Collect(), 1);
}

TEST_F(TuneMixerTest, VolumeScalesAndPauseHoldsTheTuneWhereItIs) {
    const Samples whole = Decoded("combo-3");
    ASSERT_TRUE(tunes.Play(File("combo-3"), 0));
    const int frames = 3000;
    const Samples before = Mix(frames);

    tunes.SetPaused(true);
    EXPECT_EQ(Mix(frames), Samples(frames * channels, 0));
    tunes.SetPaused(false);
    tunes.SetVolume(0.5f);
    const Samples after = Mix(frames);
    // Expected to go on right after the samples played before the pause, so the silence must not
    // have moved the tune.
    const Samples expected = Looped(whole, before.size(), after.size());
    for (std::size_t index = 0; index < after.size(); ++index) {
        // Halving an odd sample may round either way: 101 gives 50 or 51.
        ASSERT_NEAR(after[index], expected[index] / 2, 1) << "at sample " << index;
    }
}

TEST_F(TuneMixerTest, AFileThatIsNoTuneChangesNothing) {
    ASSERT_TRUE(tunes.Play(File("combo-1"), 0));
    EXPECT_FALSE(tunes.Play("not a tune", 1));
    EXPECT_FALSE(tunes.Play("", 1));
    EXPECT_EQ(tunes.Collect(), 1);
    // The tune still starts at its first sample and at full volume, so the refused files neither
    // moved nor faded it.
    EXPECT_EQ(Mix(100), Looped(Decoded("combo-1"), 0, 200));

    EXPECT_FALSE(OggSeconds("not a tune"));
    EXPECT_NEAR(OggSeconds(File("combo-1")).value(), static_cast<double>(Decoded("combo-1").size()) / 2 / 44100, 1e-3);
}

}  // namespace
