#pragma once

#include <functional>

#include "engine/core/Curve.h"
#include "engine/scene/Component.h"

class Image;

/// Scales a popup's panel in and out and fades the veil behind it, on real time. A new animation ends the running one,
/// whose follow-up then never runs. The panel's controls answer taps only while it rests.
class PopUpInOutAnimation final : public Component {
public:
    Ref<Image> backgroundBlackImage;
    Ref<SceneObject> popUpObject;
    Gradient bgColor;
    Curve bgAnimatonInCurve;
    Curve bgAnimatonOutCurve;
    Curve popUpAnimatonInCurve;
    Curve popUpAnimatonOutCurve;
    Vec2 poUpStartScale{0};
    Vec2 popUpEndScale{0};
    /// Both are durations, in seconds.
    float inSpeed = 0;
    float outSpeed = 0;
    bool animateOnEnable = false;
    bool ignorBlackBG = false;
    bool isAnimating = false;

    void AnimateIn(std::function<void()> action = nullptr);
    /// Does nothing at all when its object is switched off.
    void AnimateOut(std::function<void()> action, bool deactivateSelf);
    void AnimateOut(bool deactivateSelf) { AnimateOut(nullptr, deactivateSelf); }

    void Describe(Fields& fields) override;

protected:
    void Validate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Motion {
        Vec2 from;
        Vec2 to;
        float seconds;
        Curve scaleCurve;
        Curve colorCurve;
    };

    Routine AnimateAll(Motion motion, std::function<void()> action, bool deactivateSelf);
    void Show(const Motion& motion, float progress);
};
