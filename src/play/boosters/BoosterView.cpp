/*
 * Drives the booster toggles of the level popup. LoadBoosters makes each view work out its lock
 * and owned count for the selected level and start unpicked. A click then flips the pick, or leads
 * to the shop when none is owned. Picks are passed to BoostManager, and nothing is spent here.
 */
#include "play/boosters/BoosterView.h"

#include "economy/shop/InGameShopPopUp.h"
#include "engine/animation/Animator.h"
#include "engine/content/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/pictures/SpriteAnimation.h"
#include "framework/roots/MainUI.h"
#include "framework/scenes/UIManager.h"
#include "levels/LevelManager.h"
#include "levels/map/LevelSelectionView.h"
#include "levels/map/popups/LevelPopUpView.h"

REGISTER_COMPONENTS(BoosterView, BoosterHandler);

void BoosterView::Describe(Fields& fields) {
    REQUIRED_FIELDS(boosterType, boosterCounterText, boosterCounterVisual, addMoreBoosterIcon, tickMarkImage);
    REQUIRED_FIELDS(boosterBG, boosterImage, lockedBGSprite, unlockedBGSprite, boosterAnimator);
    FIELDS(fireImage);
    OPERATION(OnBoosterClick);
}

void BoosterView::Load() {
    // The lock and the count come first, because Select at the end reads both.
    isLocked = CheckBoosterState(LevelSelectionView::Current().GetSelectedLevelIndex());
    noOfBooster = isLocked ? 0 : BoostManager::OwnedCountOf(boosterType);
    boosterBG->sprite = isLocked ? lockedBGSprite : unlockedBGSprite;
    boosterImage->SetActive(isLocked);
    boosterAnimator->Object().SetActive(!isLocked);
    addMoreBoosterIcon->SetActive(!isLocked && noOfBooster < 1);
    boosterCounterText->text = std::to_string(noOfBooster);
    // Also clears the flag in BoostManager for an unlocked booster, so an earlier pick does not
    // carry over.
    Select(false);
}

// Returns true for locked. With unlock level 5, selecting index 4, or having a sub-level above 0
// there, leaves the answer to IsBoosterLocked. Otherwise the booster is locked throughout region 0
// and open in later regions.
bool BoosterView::CheckBoosterState(int levelIndex) const {
    const LevelManager& levels = *LevelManager::instance;
    const int unlockLevel = BoostManager::instance->UnlockLevelOf(boosterType);
    const bool isIntroduced = levels.GetSubLevelIndex(unlockLevel - 1) > 0 || levelIndex == unlockLevel - 1;
    return isIntroduced ? BoostManager::instance->IsBoosterLocked(unlockLevel) : levels.GetCurrentRegionIndex() == 0;
}

void BoosterView::OnBoosterClick() {
    const MainUI& map = *UIManager::instance->mainUI;
    // Once Play has been pressed, the boosters that it spends are settled.
    if (isLocked || map.levelPopUpView->HasChosen()) return;
    if (noOfBooster > 0) {
        Select(!isBoosterSelected);
        return;
    }
    // With none owned, the popup closes before the shop's booster section opens.
    map.levelPopUpView->OnClose();
    map.inGameShopPopUpView->DisplayIAPShop(InGameShopPopUp::BOOSTERS);
}

void BoosterView::Select(bool isSelected) {
    isBoosterSelected = isSelected;
    // A locked view leaves the shared flag alone and changes only its own visuals.
    if (!isLocked) BoostManager::instance->SetSelected(boosterType, isSelected);
    tickMarkImage->SetActive(isSelected);
    // The tick replaces the count: with 3 owned, either the tick or the 3 shows. With none owned
    // the count stays hidden.
    boosterCounterVisual->SetActive(!isSelected && noOfBooster > 0);
    boosterAnimator->SetBool("Play", isSelected);
    if (fireImage) fireImage->SetEnabled(isSelected);
}

void BoosterHandler::Describe(Fields& fields) { REQUIRED_FIELDS(boosterViews); }

void BoosterHandler::LoadBoosters() {
    for (const Ref<BoosterView>& view : boosterViews) view->Load();
}
