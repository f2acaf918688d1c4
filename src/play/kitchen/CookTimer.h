#pragma once

#include "engine/draw/Sprite.h"
#include "engine/scene/Component.h"

class Image;

/// The round dial over a station. It pops in whenever it is switched on.
class CookTimer final : public Component {
public:
    Ref<Image> timerBG;
    Ref<Image> fillImage;
    Ref<Image> statusImage;
    Sprite cookingBGSprite;
    Sprite cookingFillerSprite;
    Sprite cookingFrontSprite;
    Sprite burningBGSprite;
    Sprite burningFillerSprite;
    Sprite burningFrontSprite;
    Vec2 maxObjectScale{1};

    /// A station's own copy of the shared dial, switched off.
    static Ref<CookTimer> CreateHidden(SceneObject& timerPosition);

    void SetAsCooking();
    void SetAsBurning();
    void SetFillAmount(float fill);
    /// Empties the dial over so many game seconds; for the station's routine to await.
    Routine CountDown(float time);
    void StartScaleIncreaseAnimation();
    void StartScaleDecreaseAnimation();

    void Describe(Fields& fields) override;

protected:
    void OnEnable() override { StartScaleIncreaseAnimation(); }

private:
    Routine AnimateTimerScale(float time, Vec2 startScale, Vec2 targetScale, bool canUseCurve);

    float scaleAnimationTime = 0.25f;
};
