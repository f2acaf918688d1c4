// The side of Customer that runs the patience bar, and all that depends on how full it is.
#include "engine/animation/ParticleEffect.h"
#include "engine/ui/Image.h"
#include "framework/motion/AnimateScaleWithCurve.h"
#include "framework/motion/RotateWithCurve.h"
#include "framework/profile/PlayerManager.h"
#include "framework/tint/ColorLerpWithCurve.h"
#include "levels/LevelManager.h"
#include "play/boosters/LollipopAndModakSliderEffect.h"
#include "play/boosters/ModakAndLollipopSpawner.h"
#include "play/customers/Customer.h"
#include "play/customers/CustomerCharacter.h"
#include "play/customers/CustomersManager.h"

namespace {

constexpr float REFILL_SECONDS = 1;
constexpr float LIKE_BLAST_SECONDS = 0.5f;
/// In the game's first levels nobody walks out.
constexpr int FORGIVING_LEVELS = 5;

// The sum of the two numbers decides: 4 keeps everybody at the counter, 5 lets them go.
bool CustomersMayLeave() {
    const LevelManager& levels = *LevelManager::instance;
    return levels.GetCurrentLevelIndex() + levels.GetLevelNumberToAdd() >= FORGIVING_LEVELS;
}

}  // namespace

float Customer::Patience() const { return timerImage->fillAmount; }

void Customer::ShowPatience(float fill) {
    SetBarShown(true);
    // The fill comes first, because the colour, the tip and the mood are all worked out from
    // Patience(), which reads it back.
    timerImage->fillAmount = fill;
    HandleTipValue();
    ShowMood();
}

// The bar starts full whatever the time is, since `time` is also the total that the fill is
// measured against.
void Customer::StartTimerOnTutorialOverWithCurrentTime(float time) {
    timerRoutiner.Stop();
    timerRoutiner = StartRoutine(StartTimer(time));
}

Routine Customer::StartTimer(float total) {
    waitTime = total;
    while (waitTime > 0) {
        waitTime -= Time::Delta();
        // With a total of 20 and 8 seconds left the fill is 0.4: yellow, a tip of 1 and an angry
        // face. The last step may take waitTime below 0, which the clamp turns into an empty bar.
        ShowPatience(Clamp01(waitTime / total));
        HandleLikeImage();
        HandleRedAlertAnimation();
        co_await NextFrame();
    }
    co_await NextFrame();
    // Where nobody may leave, the routine just ends and the customer stays with an empty bar.
    if (CustomersMayLeave()) OnCustomerWaitTimeOver();
}

void Customer::GiveLolipop() {
    PlayerManager::instance->SetLolipop(PlayerManager::instance->Lolipop() - 1);
    timerRoutiner.Stop();
    timerRoutiner = StartRoutine(RefillWithLollipop());
}

void Customer::OnDazzler() {
    timerRoutiner.Stop();
    timerRoutiner = StartRoutine(RefillWithModak());
}

Routine Customer::RefillWithLollipop() {
    lollipopAndModakSliderEffect->SetLollipop();
    ModakAndLollipopSpawner::Instance->SpawnLollipop(lollipopAndModakSliderEffect->lollipop);
    co_await Refill();
    canGiveMuffin = true;
    // Awaited inside the refill, the countdown belongs to the same timerRoutiner, so stopping that
    // handle ends whichever stage is running.
    co_await StartTimer(customerWaitTime);
}

Routine Customer::RefillWithModak() {
    lollipopAndModakSliderEffect->ShowModak();
    ModakAndLollipopSpawner::Instance->SpawnModak(lollipopAndModakSliderEffect->modak);
    co_await Refill();
    // The countdown would bring the like back too, but it does not start until the hold is over.
    HandleLikeImage();
    co_await Seconds(CustomersManager::instance->dazzlerTime);
    canGiveMuffin = true;
    co_await StartTimer(customerWaitTime);
}

Routine Customer::Refill() {
    canGiveMuffin = false;
    const float from = Patience();
    // From a fill of 0.2, the bar stands at 0.6 when t is 0.5, and the red glow has gone out on
    // the way.
    co_await Progress(REFILL_SECONDS, [&](float t) {
        ShowPatience(Lerp(from, 1.f, t));
        HandleRedAlertAnimation();
    });
    lollipopAndModakSliderEffect->Deactivate();
}

void Customer::RetireBar() {
    // Stopping comes before hiding, because each step of the countdown or the refill shows the bar
    // again through ShowPatience.
    timerRoutiner.Stop();
    canGiveMuffin = false;
    lollipopAndModakSliderEffect->Deactivate();
    SetBarShown(false);
}

void Customer::SetBarShown(bool shown) {
    timerHolderImage->Object().SetActive(shown);
    timerImage->Object().SetActive(shown);
}

void Customer::ShowMood() {
    // A smile lasts until its tick has gone.
    if (noOfCallsAwaited > 0) return;
    if (Patience() < HALF_PATIENCE) {
        customerCharacter->SetAngryExpression();
    } else {
        customerCharacter->SetIdelExpression();
    }
}

void Customer::HandleTipValue() {
    // A limit belongs to the band below it: 0.6 is yellow, and 0.3 is red with no tip.
    timerImage->color = Patience() > HIGH_PATIENCE ? green : Patience() > LOW_PATIENCE ? yellow : red;
    tipValue = Patience() > LOW_PATIENCE ? 1 : 0;
}

void Customer::HandleRedAlertAnimation() { redAlertGlowEffect->SetEnabled(Patience() < LOW_PATIENCE); }

void Customer::HandleLikeImage() {
    if (!isLikeable) return;
    if (Patience() > HALF_PATIENCE) {
        likeImage->Object().SetActive(true);
        // Arms the burst again. At half or below, the exchange lets it start once and then holds
        // it back until the bar has risen above half.
        isBlastPlaying = false;
    } else if (!std::exchange(isBlastPlaying, true)) {
        StartRoutine(BlastLike());
    }
}

Routine Customer::BlastLike() {
    likeBlastScaleAniamation->SetEnabled(true);
    likeBlastRotation->SetEnabled(true);
    co_await Seconds(LIKE_BLAST_SECONDS);
    likeImage->Object().SetActive(false);
    if (!likeBlastEffect->IsPlaying()) likeBlastEffect->Play();
}
