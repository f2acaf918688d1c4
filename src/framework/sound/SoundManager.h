#pragma once

#include <string>

#include "engine/scene/Component.h"

class AudioPlayer;

/// The one way to play a sound, and the keeper of the player's two switches.
class SoundManager final : public Component {
public:
    static inline Ref<SoundManager> Instance;

    Ref<AudioPlayer> player;

    bool IsMusicOn() const;
    bool IsSoundOn() const;
    /// These two only store the switch; `SetMusic` and `SetSound` make it heard.
    void SetIsMusicOn(bool on);
    void SetIsSoundOn(bool on);
    void SetMusic();
    void SetSound();

    void PlayMainMenuMusic() { PlayMusic("Main-Menu-Music"); }
    void PlayRestaurantMusic() { PlayMusic("RestaurantMusic"); }

    /// Sounds once a frame at most, as a button and the operation bound to it may both ask.
    void PlayButtonSFX();
    void PlayShopUnlockSFX() { Play("ItemUnlocked"); }
    void PlayDustBinSFX() { Play("Dump Trash"); }
    void PlayPourSodaSFX() { Play("Pour Soda"); }
    void PlayMixerLoopOne() { Play("Mixer Loop 1"); }
    void PlayMixerLoopTwo() { Play("Mixer Loop 2"); }
    void PlayCottonCandySound() { Play("Cotton Candy Sound"); }
    void PlayIngredientOneSFX() { Play("Ingredient1"); }
    void PlayBurnedSFX() { Play("Burned"); }
    void PlayBoiling() { Play("Boiling"); }
    void PlayComboOne() { Play("Combo1"); }
    void PlayComboTwo() { Play("Combo2"); }
    void PlayComboThree() { Play("Combo3"); }
    void PlayFrying() { Play("Frying"); }
    void PlayGive2Customer() { Play("Give 2 Customer"); }
    void PlayItemConfirmed() { Play("Item Confirmed"); }
    void PlayItemReady() { Play("Item Ready"); }
    void PlayPutInPlate() { Play("Put in Plate"); }
    void PlayMixerSoundOne() { Play("Mixer Sound 1"); }
    void PlayMixerSoundTwo() { Play("Mixer Sound 2"); }
    void PlaySlice() { Play("Slice"); }
    void PlayTip() { Play("Tip"); }
    /// A sound that content names by its id.
    void PlayNamed(const std::string& id) { Play(id); }

    void Describe(Fields& fields) override;

protected:
    void Awake() override;
    void Start() override { PlayMainMenuMusic(); }

private:
    void Play(const std::string& id);
    void PlayMusic(const std::string& id);

    /// A tune that is asked for again plays on, unless it has been running silent.
    bool musicWasSilent = false;
    long lastButtonFrame = -1;
};
