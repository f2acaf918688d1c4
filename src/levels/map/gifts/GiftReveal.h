#pragma once

#include <vector>

#include "engine/core/Curve.h"
#include "engine/scene/Component.h"

class Animator;
class Button;
class CanvasGroup;
class Image;
class ParticleEffect;

/// A screen that opens a gift: one tap bursts the box, and a second sends its rewards to their places on the map.
class GiftReveal : public Component {
public:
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

    Curve itemMoveCurve;
    Curve itemScaleCurve;
    /// The flight's duration in seconds.
    float itemMoveSpeed = 1;

    /// The box has landed.
    void PlayOnHit();
    void OnTapToContinue();
    void OnItemAnimationComplete() { StartRoutine(AnimateOutAlpha()); }
    /// The screen has faded, and the rewards are due.
    virtual void OnClose() = 0;
    /// Wraps the gift again, unless its rewards are on their way.
    void Reset();

    void Describe(Fields& fields) override;

protected:
    struct Flight {
        Ref<SceneObject> item;
        Ref<SceneObject> trail;
        Ref<SceneObject> destination;
    };

    virtual std::vector<Flight> Flights() const = 0;
    void OnEnable() override { StartRoutine(AnimateAlphaIn()); }

private:
    void DoBlast();
    void OnClaim();
    void ShowTapToContinue(bool isIn);
    Routine FadePrompt(bool isIn);
    Routine WaitAfterBlast();
    Routine AnimateAlphaIn();
    Routine MoveItemsToPosition(std::vector<Flight> flights);
    Routine AnimateOutAlpha();

    RoutineHandle promptFade;
    int tapCount = 0;
};
