/*
 * Checks the sound manager by what reaches the test speaker: the effects and tunes it was told to
 * play and the music volume. The tests call the manager directly on a started game, and stored
 * switches are planted before the start or carried over by a restart.
 */
#include <set>

#include "framework/sound/SoundManager.h"
#include "support/GameTest.h"

using testing::ElementsAre;

using SoundTest = GameTest;

TEST_F(SoundTest, EveryNamedSoundIsADifferentOne) {
    using S = SoundManager;
    const auto operations = {
        &S::PlayButtonSFX,    &S::PlayShopUnlockSFX, &S::PlayDustBinSFX,       &S::PlayPourSodaSFX,
        &S::PlayMixerLoopOne, &S::PlayMixerLoopTwo,  &S::PlayCottonCandySound, &S::PlayIngredientOneSFX,
        &S::PlayBurnedSFX,    &S::PlayBoiling,       &S::PlayComboOne,         &S::PlayComboTwo,
        &S::PlayComboThree,   &S::PlayFrying,        &S::PlayGive2Customer,    &S::PlayItemConfirmed,
        &S::PlayItemReady,    &S::PlayPutInPlate,    &S::PlayMixerSoundOne,    &S::PlayMixerSoundTwo,
        &S::PlaySlice,        &S::PlayTip,
    };
    game.Start();
    for (const auto play : operations) (*SoundManager::Instance.*play)();

    // A set folds equal names together, so if two of the 22 operations shared a sound, it would
    // hold 21 names or fewer.
    std::set<std::string> heard;
    for (const auto& effect : game.speaker.effects) heard.insert(effect.sound);
    EXPECT_EQ(heard.size(), operations.size());
}

TEST_F(SoundTest, TheSwitchesOutlastARestart) {
    game.Start();
    EXPECT_EQ(game.speaker.musicVolume, 0.5f);
    SoundManager::Instance->SetIsMusicOn(false);
    SoundManager::Instance->SetIsSoundOn(false);

    // The switches can only come back from storage here, so both the volume and the silent frying
    // sound show that they were saved.
    game.Restart();
    SoundManager::Instance->PlayFrying();
    EXPECT_EQ(game.speaker.musicVolume, 0);
    EXPECT_EQ(game.TimesPlayed("frying"), 0);
}

TEST_F(SoundTest, TheMenuTunePlaysOnUnlessItWasSilent) {
    game.Stored().Set("IsMusicOn", std::int64_t{0});
    game.Start();
    SoundManager& sound = *SoundManager::Instance;
    sound.SetIsMusicOn(true);
    sound.SetMusic();
    sound.PlayMainMenuMusic();
    EXPECT_EQ(game.speaker.musicVolume, 0.5f);

    sound.PlayMainMenuMusic();
    sound.PlayRestaurantMusic();
    // The list is compared in full and in order, so a needless fresh start of the menu tune would
    // show up as an extra entry before the restaurant's.
    EXPECT_THAT(game.speaker.tunes, ElementsAre("main-menu-music", "main-menu-music", "restaurant-music"));
}
