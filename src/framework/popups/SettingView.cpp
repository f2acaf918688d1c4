/*
 * Each switch handler changes the state in `SoundManager`, redraws the buttons from it and then
 * has the manager apply it. The popup keeps no copy of either state, so the sprites follow what
 * the manager reports.
 */
#include "framework/popups/SettingView.h"

#include "engine/content/Fields.h"
#include "engine/ui/Button.h"
#include "framework/sound/SoundManager.h"

REGISTER_COMPONENTS(SettingView);

void SettingView::Describe(Fields& fields) {
    BaseView::Describe(fields);
    REQUIRED_FIELDS(settingPanel, creditPopUp, soundButton, musicButton);
    REQUIRED_FIELDS(soundOnSprite, soundOffSprite, musicOnSprite, musicOffSprite);
    OPERATION(OnClose);
    OPERATION(OnCredits);
    OPERATION(OnCreditsCloseButton);
    OPERATION(OnSoundToggle);
    OPERATION(OnMusicToggle);
    OPERATION(OnContactUs);
    OPERATION(OnLikeUs);
    OPERATION(OnRateUs);
}

void SettingView::ShowView() {
    BaseView::ShowView();
    // The state may have changed while the popup was closed, so the sprites are refreshed at each
    // showing.
    ShowSwitches();
}

void SettingView::OnSoundToggle() {
    SoundManager& sound = *SoundManager::Instance;
    sound.SetIsSoundOn(!sound.IsSoundOn());
    ShowSwitches();
    sound.SetSound();
}

void SettingView::OnMusicToggle() {
    SoundManager& sound = *SoundManager::Instance;
    sound.SetIsMusicOn(!sound.IsMusicOn());
    ShowSwitches();
    sound.SetMusic();
    // Turning music on also starts the main menu's track; turning it off leaves that to
    // `SetMusic`.
    if (sound.IsMusicOn()) sound.PlayMainMenuMusic();
}

void SettingView::ShowCredits(bool on) {
    creditPopUp->SetActive(on);
    settingPanel->SetActive(!on);
}

void SettingView::ShowSwitches() {
    musicButton->image->sprite = SoundManager::Instance->IsMusicOn() ? musicOnSprite : musicOffSprite;
    soundButton->image->sprite = SoundManager::Instance->IsSoundOn() ? soundOnSprite : soundOffSprite;
}
