/*
 * Fills and shows the panel of a lost shift. Both `LoadPopup` overloads go through `Open`, which
 * makes the end final, lays the panel out with or without the broken rule, copies pictures and
 * progress from the HUD and triggers the entry animation. Closing triggers the exit animation and
 * leaves the rest to `GameOverPopUp_New`.
 */
#include "play/popups/GameFailPopup.h"

#include "engine/animation/Animator.h"
#include "engine/content/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "levels/LevelManager.h"
#include "play/hud/GameView.h"
#include "play/hud/RestaurantUI.h"
#include "play/popups/GameOverPopUp_New.h"
#include "play/shift/GamePlayManager.h"
#include "services/ads/AdsControl.h"

REGISTER_COMPONENTS(GameFailPopup);

namespace {

constexpr int FIRST_LEVEL_INDEX_WITH_AD = 4;

}  // namespace

void GameFailPopup::Describe(Fields& fields) {
    BaseView::Describe(fields);
    REQUIRED_FIELDS(gameOverPopup_new, failPanelTargetImage, failPanelTargetProgressFiller, failPanelTargetScoreText);
    REQUIRED_FIELDS(failPanelSpecialConstraintImage, specialConstaintTick, specialConstaintCrossTick, fillBarArea);
    FIELDS(barPositionBesideRule);
    OPERATION(OnClose);
    OPERATION(TryAgain);
}

void GameFailPopup::LoadPopup(MainConstraint) { Open(false); }

void GameFailPopup::LoadPopup(SpecialConstraint) {
    Open(true);
    // Index 3 brings no ad here, index 4 does.
    if (LevelManager::instance->levelIndex >= FIRST_LEVEL_INDEX_WITH_AD) AdsControl::instance->ShowAdsInter();
}

void GameFailPopup::Open(bool showsRule) {
    GamePlayManager::instance->MakeEndFinal();
    failPanelSpecialConstraintImage->Object().SetActive(showsRule);
    specialConstaintTick->Object().SetActive(showsRule);
    // Without a rule to show, the bar sits at its parent's origin; beside one it moves to (-75,
    // 0), unless the content sets another place.
    fillBarArea->SetLocalPosition(showsRule ? barPositionBesideRule : Vec2(0));
    LoadData();
    ShowView();
    gameOverPopup_new->popUpAnimator->SetTrigger("Fail Panel - In");
    Time::SetScale(1);
}

// Reads the HUD as it stands, so the HUD must still be there when the popup opens.
void GameFailPopup::LoadData() {
    const GameView& hud = *RestaurantUI::Current().gameView;
    failPanelSpecialConstraintImage->sprite = hud.specialConstraintImage->sprite;
    specialConstaintTick->sprite = specialConstaintCrossTick;
    failPanelTargetImage->sprite = hud.targetImage->sprite;
    failPanelTargetProgressFiller->fillAmount = hud.FinalFill();
    failPanelTargetScoreText->text = hud.progressText->text;
}

void GameFailPopup::OnClose() {
    // Keeps a second press from triggering the exit animation again.
    if (gameOverPopup_new->IsLeaving()) return;
    gameOverPopup_new->popUpAnimator->SetTrigger("Fail Panel - Out");
    gameOverPopup_new->OnRestartButtonClicked();
}
