/*
 * Turns named requests into sound ids for the audio player and applies the two stored switches as
 * volumes of its "Music" and "SFX" categories. Switching takes two steps: store the switch, then
 * call `SetMusic` or `SetSound` to apply it.
 */
#include "framework/sound/SoundManager.h"

#include <utility>

#include "engine/audio/AudioPlayer.h"
#include "engine/content/Fields.h"
#include "framework/settings/DataManager.h"

REGISTER_COMPONENTS(SoundManager);

namespace {

constexpr char MUSIC_SWITCH[] = "IsMusicOn";
constexpr char SOUND_SWITCH[] = "IsSoundOn";
constexpr float MUSIC_VOLUME = 0.5f;

}  // namespace

void SoundManager::Describe(Fields& fields) {
    // The player must be set, as it is used without a check from `Awake` on.
    REQUIRED_FIELDS(player);
    OPERATION(PlayMainMenuMusic);
    OPERATION(PlayRestaurantMusic);
    OPERATION(PlayButtonSFX);
    OPERATION(PlayShopUnlockSFX);
    OPERATION(PlayDustBinSFX);
    OPERATION(PlayPourSodaSFX);
    OPERATION(PlayMixerLoopOne);
    OPERATION(PlayMixerLoopTwo);
    OPERATION(PlayCottonCandySound);
    OPERATION(PlayIngredientOneSFX);
    OPERATION(PlayBurnedSFX);
    OPERATION(PlayBoiling);
    OPERATION(PlayComboOne);
    OPERATION(PlayComboTwo);
    OPERATION(PlayComboThree);
    OPERATION(PlayFrying);
    OPERATION(PlayGive2Customer);
    OPERATION(PlayItemConfirmed);
    OPERATION(PlayItemReady);
    OPERATION(PlayPutInPlate);
    OPERATION(PlayMixerSoundOne);
    OPERATION(PlayMixerSoundTwo);
    OPERATION(PlaySlice);
    OPERATION(PlayTip);
}

void SoundManager::Awake() {
    Instance = this;
    SetMusic();
    SetSound();
}

// On when nothing is stored; a stored number other than 1 reads as off.
bool SoundManager::IsMusicOn() const { return DataManager::GetIntPrefData(MUSIC_SWITCH, 1) == 1; }

bool SoundManager::IsSoundOn() const { return DataManager::GetIntPrefData(SOUND_SWITCH, 1) == 1; }

void SoundManager::SetIsMusicOn(bool on) { DataManager::SetIntPrefData(MUSIC_SWITCH, on ? 1 : 0); }

void SoundManager::SetIsSoundOn(bool on) { DataManager::SetIntPrefData(SOUND_SWITCH, on ? 1 : 0); }

void SoundManager::SetMusic() {
    // Has to be worked out before the next line changes the volume. Going from 0 to 0.5 sets the
    // flag; setting 0.5 again clears it.
    musicWasSilent = IsMusicOn() && player->CategoryVolume("Music") == 0;
    player->SetCategoryVolume("Music", IsMusicOn() ? MUSIC_VOLUME : 0);
}

void SoundManager::SetSound() { player->SetCategoryVolume("SFX", IsSoundOn() ? 1 : 0); }

void SoundManager::PlayButtonSFX() {
    // The exchange records this frame and yields the previous one, so a second call in the same
    // frame finds them equal and stays quiet.
    if (std::exchange(lastButtonFrame, Time::Frame()) != Time::Frame()) Play("BTN");
}

void SoundManager::Play(const std::string& id) { player->Play(id); }

// The flag is used up by the first request for a tune after it was set.
void SoundManager::PlayMusic(const std::string& id) { player->PlayMusic(id, std::exchange(musicWasSilent, false)); }
