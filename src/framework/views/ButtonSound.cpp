/*
 * Stays silent while the button is not interactable or no sound manager exists.
 */
#include "framework/views/ButtonSound.h"

#include "engine/ui/Button.h"
#include "framework/sound/SoundManager.h"

REGISTER_COMPONENTS(ButtonSound);

void ButtonSound::OnPointerClick() {
    if (SoundManager::Instance && GetComponent<Button>()->interactable) SoundManager::Instance->PlayButtonSFX();
}
