#include "levels/map/gifts/GiftBoxView.h"

#include "engine/animation/Animator.h"
#include "engine/animation/ParticleEffect.h"
#include "engine/content/Fields.h"
#include "engine/input/Input.h"
#include "engine/outside/Outside.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "framework/roots/MainUI.h"
#include "framework/scenes/UIManager.h"
#include "levels/map/gifts/RestaurantCompletePopup.h"

REGISTER_COMPONENTS(GiftBoxView);

void GiftBoxView::Describe(Fields& fields) {
    REQUIRED_FIELDS(restaurantCompletePopup, mainAnimator, mainAlphaGroup, blackBG, items, itemTrails);
    REQUIRED_FIELDS(giftBox, hitBlastWave, giftAura, itemBlast, itemBlastAura);
    REQUIRED_FIELDS(tapToContinueButton, tapToContinueCanvasGroup);
    FIELDS(inAlpha, tapToContinueShowCurve, tapToContinueShowSpeed, itemMoveCurve, itemScaleCurve, itemMoveSpeed);
    OPERATION(PlayOnHit);
    OPERATION(OnTapToContinue);
    OPERATION(OnItemAnimationComplete);
}

void GiftBoxView::OnEnable() {
    itemDestinations = UIManager::instance->mainUI->giftBoxDestinationTransforms;
    StartRoutine(FadeIn());
}

void GiftBoxView::Update() {
    if (Outside::Get().developer && Input::KeyWentDown(Key::R)) Reset();
}

void GiftBoxView::Reset() {
    if (tapCount > 1) return;
    tapCount = 0;
    giftBox->SetActive(true);
    itemBlastAura->Stop();
    mainAnimator->Play("Reward In Animation");
    StartRoutine(FadeIn());
}

Routine GiftBoxView::FadeIn() {
    co_await Progress(tapToContinueShowSpeed, [this](float t) { blackBG->color = inAlpha.Evaluate(t); });
}

void GiftBoxView::PlayOnHit() {
    hitBlastWave->Play();
    giftAura->Play();
    StartRoutine(ShowTapToContinue(true));
}

Routine GiftBoxView::ShowTapToContinue(bool isIn) {
    if (!isIn) tapToContinueButton->interactable = false;
    co_await Progress(tapToContinueShowSpeed, [&](float t) {
        const float shown = Clamp01(tapToContinueShowCurve.Evaluate(t));
        tapToContinueCanvasGroup->alpha = isIn ? shown : 1 - shown;
    });
    tapToContinueButton->interactable = isIn;
}

void GiftBoxView::OnTapToContinue() {
    ++tapCount;
    if (tapCount == 1) DoBlast();
    if (tapCount == 2) OnClaim();
}

void GiftBoxView::DoBlast() {
    giftBox->SetActive(false);
    itemBlast->Play();
    itemBlastAura->Play();
    StartRoutine(ShowTapToContinue(false));
    After(
        2 * tapToContinueShowSpeed, [this] { StartRoutine(ShowTapToContinue(true)); }, Clock::REAL);
    mainAnimator->Play("Item Reveal Animation");
}

void GiftBoxView::OnClaim() {
    giftAura->Stop();
    itemBlastAura->Stop();
    for (const Ref<SceneObject>& trail : itemTrails) trail->SetActive(true);
    StartRoutine(ShowTapToContinue(false));
    StartRoutine(FlyItems());
}

Routine GiftBoxView::FlyItems() {
    mainAnimator->SetEnabled(false);
    std::vector<Vec2> starts;
    for (const Ref<SceneObject>& item : items) starts.push_back(item->Position());
    co_await Progress(itemMoveSpeed, [&](float t) {
        for (size_t slot = 0; slot < items.size(); ++slot) {
            items[slot]->SetPosition(
                Lerp(starts[slot], itemDestinations.at(slot)->Position(), itemMoveCurve.Evaluate(t)));
            items[slot]->SetLocalScale(1 - itemScaleCurve.Evaluate(t));
        }
    });
    co_await FadeOut();
}

Routine GiftBoxView::FadeOut() {
    co_await Progress(tapToContinueShowSpeed,
                      [this](float t) { mainAlphaGroup->alpha = 1 - Clamp01(tapToContinueShowCurve.Evaluate(t)); });
    OnClose();
}

void GiftBoxView::OnClose() { restaurantCompletePopup->OnGreatJobClick(); }
