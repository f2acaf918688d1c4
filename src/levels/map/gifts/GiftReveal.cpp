/*
 * Runs the opening of a gift in stages, most of them routines that wait for a fade or a flight.
 * The hit brings up the prompt; the first tap bursts the box and shows the prompt again after a
 * pause, and the second flies the items off, fades the screen and calls OnClose. The stage is kept
 * in tapCount, and promptFade holds the one prompt fade that may run.
 */
#include "levels/map/gifts/GiftReveal.h"

#include "engine/animation/Animator.h"
#include "engine/animation/ParticleEffect.h"
#include "engine/content/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

void GiftReveal::Describe(Fields& fields) {
    REQUIRED_FIELDS(mainAnimator, mainAlphaGroup, blackBG);
    REQUIRED_FIELDS(giftBox, hitBlastWave, giftAura, itemBlast, itemBlastAura);
    REQUIRED_FIELDS(tapToContinueButton, tapToContinueCanvasGroup);
    FIELDS(inAlpha, tapToContinueShowCurve, tapToContinueShowSpeed, itemMoveCurve, itemScaleCurve, itemMoveSpeed);
    OPERATION(PlayOnHit);
    OPERATION(OnTapToContinue);
    OPERATION(OnItemAnimationComplete);
}

void GiftReveal::Reset() {
    // After the second tap the items are flying and the animator is off, so there is no way back;
    // after one tap the count returns to 0.
    if (tapCount > 1) return;
    tapCount = 0;
    giftBox->SetActive(true);
    itemBlastAura->Stop();
    mainAnimator->Play("Reward In Animation");
    StartRoutine(AnimateAlphaIn());
}

Routine GiftReveal::AnimateAlphaIn() {
    co_await Progress(tapToContinueShowSpeed, [this](float t) { blackBG->color = inAlpha.Evaluate(t); });
}

void GiftReveal::PlayOnHit() {
    hitBlastWave->Play();
    giftAura->Play();
    ShowTapToContinue(true);
}

void GiftReveal::ShowTapToContinue(bool isIn) {
    // Without this, an older fade would go on writing the same alpha and could switch the button
    // back afterwards.
    promptFade.Stop();
    promptFade = StartRoutine(FadePrompt(isIn));
}

Routine GiftReveal::FadePrompt(bool isIn) {
    // Hiding blocks the button at its start and showing frees it only at its end, so the button is
    // not interactable while the prompt fades out.
    if (!isIn) tapToContinueButton->interactable = false;
    co_await Progress(tapToContinueShowSpeed, [&](float t) {
        const float shown = Clamp01(tapToContinueShowCurve.Evaluate(t));
        tapToContinueCanvasGroup->alpha = isIn ? shown : 1 - shown;
    });
    tapToContinueButton->interactable = isIn;
}

void GiftReveal::OnTapToContinue() {
    ++tapCount;
    if (tapCount == 1) DoBlast();
    if (tapCount == 2) OnClaim();
}

void GiftReveal::DoBlast() {
    giftBox->SetActive(false);
    itemBlast->Play();
    itemBlastAura->Play();
    ShowTapToContinue(false);
    StartRoutine(WaitAfterBlast());
    mainAnimator->Play("Item Reveal Animation");
}

Routine GiftReveal::WaitAfterBlast() {
    // Hiding takes one fade time, so at 0.2 seconds the prompt is gone at 0.2 and starts to return
    // at 0.4.
    co_await RealSeconds(2 * tapToContinueShowSpeed);
    ShowTapToContinue(true);
}

void GiftReveal::OnClaim() {
    giftAura->Stop();
    itemBlastAura->Stop();
    ShowTapToContinue(false);
    StartRoutine(MoveItemsToPosition(Flights()));
}

// Takes the flights by value, because the routine outlives the temporary that OnClaim passes.
Routine GiftReveal::MoveItemsToPosition(std::vector<Flight> flights) {
    // An animator left on could write over the positions and scales set below.
    mainAnimator->SetEnabled(false);
    std::vector<Vec2> starts;
    for (const Flight& flight : flights) {
        flight.trail->SetActive(true);
        starts.push_back(flight.item->Position());
    }
    co_await Progress(itemMoveSpeed, [&](float t) {
        for (size_t i = 0; i < flights.size(); ++i) {
            const auto& [item, trail, destination] = flights[i];
            // Starts are fixed but destinations are read at each step, so an item still arrives if
            // its target moves.
            item->SetPosition(Lerp(starts[i], destination->Position(), itemMoveCurve.Evaluate(t)));
            item->SetLocalScale(1 - itemScaleCurve.Evaluate(t));
        }
    });
    co_await AnimateOutAlpha();
}

Routine GiftReveal::AnimateOutAlpha() {
    const auto fade = [this](float t) { mainAlphaGroup->alpha = 1 - Clamp01(tapToContinueShowCurve.Evaluate(t)); };
    co_await Progress(tapToContinueShowSpeed, fade);
    OnClose();
}
