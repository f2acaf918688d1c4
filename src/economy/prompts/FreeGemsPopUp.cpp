/*
 * Draws an offer of two or three gems and pays it out on a claim or after an ad. The claim button,
 * the ad's callback and the close button all pass through the same `claim`, so whichever makes it
 * first shuts out the others. Leaving takes two steps: the animation out, then the destruction of
 * the object.
 */
#include "economy/prompts/FreeGemsPopUp.h"

#include "economy/currency/Gems.h"
#include "engine/animation/ParticleEffect.h"
#include "engine/content/Fields.h"
#include "engine/core/Random.h"
#include "engine/ui/Text.h"
#include "framework/effects/ParticleMoveAnimation.h"
#include "framework/roots/MainUI.h"
#include "framework/scenes/UIManager.h"
#include "framework/views/PopUpInOutAnimation.h"
#include "services/ads/AdsControl.h"

REGISTER_COMPONENTS(FreeGemsPopUp);

namespace {

constexpr int PERCENT_WITH_THREE_GEMS = 70;
constexpr float FLIGHT_SECONDS = 1;

}  // namespace

void FreeGemsPopUp::Describe(Fields& fields) {
    REQUIRED_FIELDS(amountText, particleMoveAnimation, movingGems);
    OPERATION(OnClaimButton);
    OPERATION(ClaimAndWatchNewAd);
    OPERATION(HidePopUp);
    OPERATION(OnClose);
}

void FreeGemsPopUp::OnEnable() { particleMoveAnimation->targetPos = UIManager::instance->mainUI->gemsPosition; }

void FreeGemsPopUp::Start() {
    LoadGems();
    amountText->text = "x" + std::to_string(gems);
}

// A draw of 69 gives three gems, a draw of 70 gives two.
void FreeGemsPopUp::LoadGems() { gems = Random::Shared().Range(0, 100) < PERCENT_WITH_THREE_GEMS ? 3 : 2; }

void FreeGemsPopUp::OnClaimButton() {
    if (GiveGems()) After(FLIGHT_SECONDS, [this] { HidePopUp(); });
}

void FreeGemsPopUp::ClaimAndWatchNewAd() {
    // Only looks at the claim without making it, so the popup can still be closed while the ad
    // runs.
    if (claim.IsMade()) return;
    // The popup may be gone when the ad ends, so the callback tests a `Ref` instead of capturing a
    // bare `this`.
    AdsControl::instance->ShowAds([self = Ref(this)] {
        if (self && self->GiveGems()) self->HidePopUp();
    });
}

void FreeGemsPopUp::OnClose() {
    if (claim.Make(*this)) HidePopUp();
}

bool FreeGemsPopUp::GiveGems() {
    if (!claim.Make(*this)) return false;
    Gems::Give(gems);
    movingGems->burst = gems;
    movingGems->Play();
    return true;
}

void FreeGemsPopUp::HidePopUp() {
    GetComponent<PopUpInOutAnimation>()->AnimateOut([this] { DestroySelf(); }, false);
}
