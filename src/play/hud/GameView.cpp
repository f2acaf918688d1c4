/*
 * Keeps the HUD in step with the shift: the settings choose the icons and the target, and later
 * updates rewrite the texts and ease the bar. HandleGameSettings has to run before progress is
 * reported, because the bar's share is measured against the target it stores. Each flying icon has
 * a routine of its own, so several can be in the air at once. The booster buttons check the
 * player's stock and the waiting customers before they pass the effect on and count its use.
 */
#include "play/hud/GameView.h"

#include <fmt/format.h>

#include "economy/tasks/DailyTaskManager.h"
#include "engine/animation/ParticleEffect.h"
#include "engine/content/Fields.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/motion/MoveWithCurveAdvance.h"
#include "framework/profile/PlayerManager.h"
#include "play/customers/CustomersManager.h"
#include "play/hud/RestaurantUI.h"
#include "play/hud/SpecialConstraintAnimation.h"

REGISTER_COMPONENTS(GameView);

namespace {

constexpr float FILL_SECONDS = 0.2f;
constexpr float GROW_SECONDS = 0.3f;
constexpr float FLIGHT_SECONDS = 0.3f;
/// Lets an icon's trail fade after it has arrived.
constexpr float LINGER_SECONDS = 1;

// One use moves two daily tasks forward: the booster's own and the one for boosters in general.
void CountBoosterUse(DailyTaskEnum booster) {
    DailyTaskManager::Instance->AddProgressToDailyTask(booster, 1);
    DailyTaskManager::Instance->AddProgressToDailyTask(DailyTaskEnum::BOOSTERUSED, 1);
}

}  // namespace

void GameView::Describe(Fields& fields) {
    BaseView::Describe(fields);
    REQUIRED_FIELDS(specialConstraintSprites, specialConstraintNames, mainConstraintSprites, targetSprites);
    REQUIRED_FIELDS(specialConstraintImage, mainConstraintImage, targetImage, targetFillImage);
    REQUIRED_FIELDS(mainConstraintText, progressText, specialConstraintText, serveFxTemplate, constraintPart);
    REQUIRED_FIELDS(outerButtonPosition);
    REQUIRED_FIELDS(progressbarIncreaseEffect, closeBoardAnimation, specialConstraintAnimation);
    FIELDS(curve, curveScale, serveScaleCurve);
    OPERATION(OnPause);
    OPERATION(OnLolipopButtonClicked);
    OPERATION(OnDazzlerButtonClicked);
    OPERATION(ShowCloseBoard);
    OPERATION(HideCloseBoard);
}

void GameView::Validate() {
    // HandleGameSettings reads both lists with the same index, so a difference in length is
    // reported as a content error.
    if (specialConstraintNames.size() != specialConstraintSprites.size()) {
        throw ContentError("specialConstraintNames: one for each picture of specialConstraintSprites");
    }
}

void GameView::HandleGameSettings(LevelTarget target, SpecialConstraint specialConstraint,
                                  MainConstraint mainConstraint, int valueToReach, int constraintValue) {
    targetValue = valueToReach;
    targetImage->sprite = targetSprites.at(static_cast<int>(target));
    // Needs targetValue from above. The bar jumps to its start without easing.
    targetFillImage->fillAmount = finalFill = ShareOfTarget(0);
    progressText->text = fmt::format("0 / {}", targetValue);

    mainConstraintImage->sprite = mainConstraintSprites.at(mainConstraint == MainConstraint::TIME ? 0 : 1);
    OnConstrainUpdate(constraintValue);

    const bool hasRule = specialConstraint != SpecialConstraint::NO_CONSTRAINT;
    constraintPart->SetActive(hasRule);
    // The lists have no entry for NO_CONSTRAINT, so the enum value is shifted down by one. Without
    // a rule the result is not used as an index.
    const int rule = static_cast<int>(specialConstraint) - 1;
    specialConstraintImage->sprite = hasRule ? specialConstraintSprites.at(rule) : Sprite();
    specialConstraintText->text = hasRule ? specialConstraintNames.at(rule) : "";
}

void GameView::OnProgress(int value) {
    progressText->text = fmt::format("{} / {}", value, targetValue);
    HandleFillImage(value);
}

void GameView::HandleFillImage(int value) {
    progressbarIncreaseEffect->Play();
    // Set at once, ahead of the animation, so FinalFill() already tells the resting place while
    // the bar is still moving.
    finalFill = ShareOfTarget(value);
    // Two fills at once would both write the bar. The new one starts from wherever the stopped one
    // left it.
    filling.Stop();
    filling = StartRoutine(FillBar(finalFill));
}

float GameView::ShareOfTarget(int value) const {
    // With a target of 200, a value of 50 gives 0.25 and 260 is held at 1. A target of 0 counts as
    // reached, which also avoids the division.
    return targetValue > 0 ? Clamp01(static_cast<float>(value) / static_cast<float>(targetValue)) : 1;
}

Routine GameView::FillBar(float to) {
    const float from = targetFillImage->fillAmount;
    co_await Progress(FILL_SECONDS, [&](float t) { targetFillImage->fillAmount = Lerp(from, to, curve.Evaluate(t)); });
}

void GameView::OnConstrainUpdate(int value) { mainConstraintText->text = std::to_string(value); }

void GameView::PerforServeFx(Vec2 currentPos, ServeFx type) {
    const Ref<Image> icon = Instantiate(serveFxTemplate, &Object());
    icon->sprite = targetImage->sprite;
    SceneObject& copy = icon->Object();
    copy.Child(0).SetActive(type == ServeFx::TIP);
    copy.Child(1).SetActive(type == ServeFx::TIP);
    copy.Child(2).SetActive(type == ServeFx::LIKE);
    copy.SetPosition(currentPos);
    copy.SetActive(true);
    StartRoutine(FlyToTarget(icon, currentPos, type == ServeFx::LIKE ? serveScaleCurve : curveScale));
}

// The parameters are taken by value because the routine outlives the call that starts it. The icon
// grows on the spot for 0.3 seconds and then flies for another 0.3.
Routine GameView::FlyToTarget(Ref<Image> icon, Vec2 from, Curve growth) {
    const Vec2 to = targetImage->Object().Position();
    co_await Progress(GROW_SECONDS, [&](float t) { icon->Object().SetLocalScale(growth.Evaluate(t)); });
    co_await Progress(FLIGHT_SECONDS, [&](float t) { icon->Object().SetPosition(Lerp(from, to, curve.Evaluate(t))); });
    // Hides just the image. The object with its effect children stays until it is destroyed below.
    icon->SetEnabled(false);
    co_await RealSeconds(LINGER_SECONDS);
    icon->Object().Destroy();
}

void GameView::OnPause() { RestaurantUI::Current().Pause(); }

void GameView::OnLolipopButtonClicked() {
    const int owned = PlayerManager::instance->Lolipop();
    if (owned < 1 || CustomersManager::instance->isCustomerReached.empty()) return;
    CustomersManager::instance->GiveLolipop();
    // The stock is read again after the call, so a tap that spent nothing adds no progress to the
    // tasks.
    if (PlayerManager::instance->Lolipop() < owned) CountBoosterUse(DailyTaskEnum::LOLIPOP);
}

void GameView::OnDazzlerButtonClicked() {
    CustomersManager& customers = *CustomersManager::instance;
    const int owned = PlayerManager::instance->Dazzlers();
    // A tap while the dazzler is already on, or before a customer is there, costs nothing.
    if (owned < 1 || customers.isDazzlerOn || customers.isCustomerReached.empty()) return;
    customers.ActivateDazzler();
    PlayerManager::instance->SetDazzlers(owned - 1);
    CountBoosterUse(DailyTaskEnum::MODAK);
}

void GameView::PlayCloseBoard(int clip) {
    // The clip is changed while the component is off, so it is enabled with the new clip in place
    // even if the other was still running.
    closeBoardAnimation->SetEnabled(false);
    closeBoardAnimation->SetAnimation(clip);
    closeBoardAnimation->SetEnabled(true);
}
