#pragma once

#include <vector>

#include "engine/core/Curve.h"
#include "engine/scene/Component.h"

class Animator;
class Button;
class CanvasGroup;
class Image;
class ParticleEffect;
class RestaurantCompletePopup;

/// The gift box screen: one tap bursts the box, and a second sends its rewards to their places on the map.
class GiftBoxView final : public Component {
public:
    Ref<RestaurantCompletePopup> restaurantCompletePopup;
    Ref<Animator> mainAnimator;
    Ref<CanvasGroup> mainAlphaGroup;
    Ref<Image> blackBG;
    Gradient inAlpha;

    Ref<SceneObject> giftBox;
    Ref<ParticleEffect> hitBlastWave;
    Ref<ParticleEffect> giftAura;
    Ref<ParticleEffect> itemBlast;
    Ref<ParticleEffect> itemBlastAura;

    Ref<Button> tapToContinueButton;
    Ref<CanvasGroup> tapToContinueCanvasGroup;
    Curve tapToContinueShowCurve;
    /// The duration of every fade, in seconds.
    float tapToContinueShowSpeed = 0.2f;

    std::vector<Ref<SceneObject>> items;
    std::vector<Ref<SceneObject>> itemTrails;
    Curve itemMoveCurve;
    Curve itemScaleCurve;
    /// The flight's duration in seconds.
    float itemMoveSpeed = 1;

    /// The box has landed.
    void PlayOnHit();
    void OnTapToContinue();
    void OnItemAnimationComplete() { StartRoutine(FadeOut()); }
    void OnClose();
    void Describe(Fields& fields) override;

protected:
    void OnEnable() override;
    void Update() override;

private:
    void DoBlast();
    void OnClaim();
    void Reset();
    Routine FadeIn();
    Routine ShowTapToContinue(bool isIn);
    Routine FlyItems();
    Routine FadeOut();

    std::vector<Ref<SceneObject>> itemDestinations;
    int tapCount = 0;
};
