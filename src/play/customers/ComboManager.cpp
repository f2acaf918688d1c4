/*
 * Tracks runs of dishes served in quick succession and pays for the later ones. OnItemServed moves
 * the run on and refills its timer, while Update drains the timer and ends the run at 0. Both
 * finish with ShowRun, so the two bars follow the state.
 */
#include "play/customers/ComboManager.h"

#include "economy/tasks/DailyTaskManager.h"
#include "engine/animation/ParticleEffect.h"
#include "engine/content/Fields.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Image.h"
#include "framework/sound/SoundManager.h"
#include "play/shift/GamePlayManager.h"

REGISTER_COMPONENTS(ComboItem, ComboManager);

namespace {

constexpr int FIRST_PAID_INDEX = 2;
constexpr int LAST_INDEX = 4;

void PlaySoundOf(int comboIndex) {
    switch (comboIndex) {
        case 2: return SoundManager::Instance->PlayComboOne();
        case 3: return SoundManager::Instance->PlayComboTwo();
        case 4: return SoundManager::Instance->PlayComboThree();
    }
}

}  // namespace

void ComboItem::Describe(Fields& fields) {
    REQUIRED_FIELDS(comboImageSpriteRenderer, flareEffect);
    OPERATION(Recycle);
}

// The number is unused, since the sprite alone shows which combo it is.
void ComboItem::SetComboText(int, const Sprite& comboSprite) { comboImageSpriteRenderer->sprite = comboSprite; }

void ComboItem::Recycle() { Pool::Recycle(Object()); }

void ComboManager::Describe(Fields& fields) {
    REQUIRED_FIELDS(achivedComboImages, flareColors, progressFillAmounts, comboCoins);
    REQUIRED_FIELDS(comboImage, comboProgressImage, comboItemTemplate);
    FIELDS(comboWaitTime);
}

void ComboManager::OnItemServed(Vec2 pos) {
    // Quick dishes go 0, 1, 2, 3, 4 and then back to 0, so the sixth starts a new run. The first
    // dish after a lapse is also 0.
    comboIndex = isComboOn && comboIndex < LAST_INDEX ? comboIndex + 1 : 0;
    isComboOn = true;
    comboTimer = comboWaitTime;
    if (comboIndex >= FIRST_PAID_INDEX) Reward(pos);
    ShowRun();
}

void ComboManager::Update() {
    if (!isComboOn) return;
    // While canTimeDown is false the run is held: it neither drains nor ends.
    if (canTimeDown) comboTimer -= Time::Delta();
    isComboOn = comboTimer > 0;
    ShowRun();
}

void ComboManager::Reward(Vec2 pos) {
    PlaySoundOf(comboIndex);
    const Ref<ComboItem> badge = Pool::Spawn(comboItemTemplate, nullptr, pos);
    // The at() calls throw on a table that is too short, so each needs an entry up to index 4.
    badge->SetComboText(comboIndex, achivedComboImages.at(comboIndex));
    badge->flareEffect->colors = {flareColors.at(comboIndex)};
    badge->flareEffect->Play();
    GamePlayManager::instance->OnComboEarned(comboCoins.at(comboIndex));
    DailyTaskManager::Instance->AddProgressToDailyTask(DailyTaskEnum::NUMBEROFCOMBOS, 1);
}

void ComboManager::ShowRun() {
    // comboIndex keeps its value after a run ends, so isComboOn has to empty this bar.
    comboProgressImage->fillAmount = isComboOn ? progressFillAmounts.at(comboIndex) : 0;
    // Of 3 seconds, 1.5 left shows half. The clamp covers a last frame that takes the timer below
    // 0.
    comboImage->fillAmount = Clamp01(comboTimer / comboWaitTime);
}
