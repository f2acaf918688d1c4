/*
 * Runs MixerSpeaker on an SDL audio driver chosen by an environment variable, so that no real
 * sound device is needed. A test must set the variable before it builds the speaker; the fixture
 * clears it afterwards.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "driver/LogRecorder.h"
#include "platform/audio/MixerSpeaker.h"
#include "platform/files/FolderSource.h"
#include "platform/files/Installation.h"

namespace {

class MixerSpeakerTest : public testing::Test {
protected:
    ~MixerSpeakerTest() override { unsetenv("SDL_AUDIODRIVER"); }

    const FolderSource resources{InstallationFolder() / "resources"};
    LogRecorder log;
};

TEST_F(MixerSpeakerTest, WithoutASoundDeviceItIsSilentAndNoError) {
    // SDL has no driver of this name, so opening the device fails on every machine.
    setenv("SDL_AUDIODRIVER", "missing", true);
    MixerSpeaker speaker(resources);
    speaker.PlayEffect("tip", 1);
    speaker.PlayMusic("tip", 1);
    speaker.SetMusicVolume(0.5f);
    speaker.SetPaused(true);

    EXPECT_TRUE(log.Contains("Playing without sound"));
    EXPECT_TRUE(log.Failures().empty());
}

TEST_F(MixerSpeakerTest, HoldsOnlyTheTunesThatSound) {
    setenv("SDL_AUDIODRIVER", "dummy", true);
    MixerSpeaker speaker(resources);
    speaker.PlayMusic("main-menu-music", 1);
    EXPECT_EQ(speaker.HeldTunes(), 1);
    speaker.PlayMusic("restaurant-music", 1);
    EXPECT_EQ(speaker.HeldTunes(), 2) << "while one fades into the other";
    // Without a fade there is no overlap, so after the update one tune is left.
    speaker.PlayMusic("main-menu-music", 0);
    speaker.Update();
    EXPECT_EQ(speaker.HeldTunes(), 1);

    // An unknown tune must neither replace the one that plays nor log a failure.
    speaker.PlayMusic("no-such-tune", 1);
    speaker.Update();
    EXPECT_EQ(speaker.HeldTunes(), 1);
    EXPECT_TRUE(log.Failures().empty());
}

}  // namespace
