#pragma once

#include <string>

#include "engine/draw/Sprite.h"
#include "framework/views/BaseView.h"

class Animator;
class Image;
class IntTextLerp;
class RewardParticlesView;
class Text;

/// Shows something won or bought, with its name or its amount. Its clips call the count, the collect effect and the
/// close.
class RewardFeedbackView final : public BaseView {
public:
    enum CollectEffect { COINS, GEMS, FLY_TO_SHOP };

    Ref<Image> rewardImage;
    Ref<Text> rewardText;
    Ref<Animator> inAndOutAnimation;
    Ref<IntTextLerp> intTextLerp;
    Ref<RewardParticlesView> rewardParticlesView;

    void AnimateInWithName(Sprite targetItemSprite, const std::string& text);
    /// The last argument is a `CollectEffect`.
    void AnimateInWithCount(Sprite targetItemSprite, int startValue, int endValue, int collectAnimationTypeIndex);
    void AnimateOut();
    void DoTextLerp() { Count(startText, endText); }
    void DoTextLerpInverse() { Count(endText, startText); }
    void DoRewardAnimation();
    void StopParticleAnimation();

    void Describe(Fields& fields) override;

private:
    void AnimateIn(const Sprite& sprite, const std::string& text);
    void Count(int from, int to);

    /// Whether the text counts, instead of showing a name.
    bool textAniamtionMode = false;
    int animationTypeIndex = COINS;
    int startText = 0;
    int endText = 0;
};
