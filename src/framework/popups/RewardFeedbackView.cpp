/*
 * An entry method stores what kind of reward this is, and `AnimateIn` fills the view and starts
 * the opening clip. The later operations read that stored state, so a count or collect effect
 * called by a clip fits the reward set last. The number is drawn by `IntTextLerp`, the effects by
 * `RewardParticlesView`.
 */
#include "framework/popups/RewardFeedbackView.h"

#include "engine/animation/Animator.h"
#include "engine/content/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/pictures/IntTextLerp.h"
#include "framework/popups/RewardParticlesView.h"

REGISTER_COMPONENTS(RewardFeedbackView);

void RewardFeedbackView::Describe(Fields& fields) {
    BaseView::Describe(fields);
    REQUIRED_FIELDS(rewardImage, rewardText, inAndOutAnimation, intTextLerp, rewardParticlesView);
    OPERATION(AnimateOut);
    OPERATION(DoTextLerp);
    OPERATION(DoTextLerpInverse);
    OPERATION(DoRewardAnimation);
    OPERATION(StopParticleAnimation);
}

void RewardFeedbackView::AnimateInWithName(Sprite targetItemSprite, const std::string& text) {
    textAniamtionMode = false;
    animationTypeIndex = FLY_TO_SHOP;
    AnimateIn(targetItemSprite, text);
}

void RewardFeedbackView::AnimateInWithCount(Sprite targetItemSprite, int startValue, int endValue,
                                            int collectAnimationTypeIndex) {
    // The mode, range and effect are set before `AnimateIn` starts the clip whose calls depend on
    // them.
    textAniamtionMode = true;
    startText = startValue;
    endText = endValue;
    animationTypeIndex = collectAnimationTypeIndex;
    AnimateIn(targetItemSprite, "");
}

void RewardFeedbackView::AnimateIn(const Sprite& sprite, const std::string& text) {
    // The count of an earlier reward must not write over this one.
    intTextLerp->StopAllRoutines();
    rewardText->text = text;
    rewardImage->sprite = sprite;
    // The flying picture gets the sprite here because `DoRewardAnimation` starts it without
    // passing one.
    rewardParticlesView->imageToShopAnimation->sprite = sprite;
    Object().SetActive(true);
    inAndOutAnimation->Play("Reward Feedback In");
}

void RewardFeedbackView::AnimateOut() {
    if (Object().IsActive()) inAndOutAnimation->Play("Reward Feedback Out");
}

void RewardFeedbackView::Count(int from, int to) {
    // In name mode the call does nothing, so a clip shared by both kinds does not replace the name
    // with a number.
    if (textAniamtionMode) intTextLerp->AnimateSimpleText(rewardText, from, to);
}

void RewardFeedbackView::DoRewardAnimation() {
    // Clears the effect of an earlier reward, so that just the chosen one plays; an index outside
    // the three cases plays none.
    rewardParticlesView->StopAll();
    switch (animationTypeIndex) {
        case COINS: return rewardParticlesView->PlayTargetedParticles("Coins");
        case GEMS: return rewardParticlesView->PlayTargetedParticles("Gems");
        case FLY_TO_SHOP: return rewardParticlesView->PlayImageToShopAnimation();
    }
}

void RewardFeedbackView::StopParticleAnimation() { rewardParticlesView->StopAll(); }
