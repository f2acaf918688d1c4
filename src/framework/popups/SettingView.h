/*
 * Connects the popup's buttons to its two jobs, flipping the sound and music states and swapping
 * the main panel with the credits page.
 */
#pragma once

#include "engine/draw/Sprite.h"
#include "framework/views/BaseView.h"

class Button;

/// The popup with the music and sound switches, and its credits page.
class SettingView final : public BaseView {
public:
    Ref<SceneObject> settingPanel;
    Ref<SceneObject> creditPopUp;
    Ref<Button> soundButton;
    Ref<Button> musicButton;
    Sprite soundOnSprite;
    Sprite soundOffSprite;
    Sprite musicOnSprite;
    Sprite musicOffSprite;

    void ShowView() override;
    void OnClose() { ClosePopup(); }
    void OnCredits() { ShowCredits(true); }
    void OnCreditsCloseButton() { ShowCredits(false); }
    void OnSoundToggle();
    void OnMusicToggle();
    void OnContactUs() {}
    void OnLikeUs() {}
    void OnRateUs() {}

    void Describe(Fields& fields) override;

private:
    void ShowCredits(bool on);
    // Reads both states from `SoundManager`, so it has to run after a change, not before.
    void ShowSwitches();
};
