#pragma once

#include <functional>

#include "engine/core/Curve.h"
#include "engine/scene/Component.h"

class Image;

/// Scales its own object in and out on game time, and drives the scene's shared veil. Its controls answer taps only
/// while it rests.
class PopUpAnimation final : public Component {
public:
    Vec2 startSize{0};
    Vec2 endSize{0};
    /// Both are durations, in seconds.
    float inSpeed = 1;
    float outSpeed = 1;
    Curve animationInCurve;
    Curve animateOutCurve;
    bool animateInOnEnable = true;

    void AnimateIn(std::function<void()> action = nullptr);
    void AnimateOut(std::function<void()> action = nullptr);
    /// These two leave the veil alone.
    void SimpleAnimateIn(std::function<void()> action = nullptr);
    void SimpleAnimateOut(std::function<void()> action = nullptr);
    void OnClose() { AnimateOut(); }

    void Describe(Fields& fields) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Routine Scale(Vec2 from, Vec2 to, float seconds, Curve curve, std::function<void()> action);
};

/// The veil that all `PopUpAnimation` popups of a scene share. Each time it is enabled it fades once, in or out.
class PopUpBlackBGAnimation final : public Component {
public:
    static inline Ref<PopUpBlackBGAnimation> Instance;

    Ref<Image> myImage;
    Color startColor;
    Color endColor;
    /// Both are rates, in progress per second.
    float inSpeed = 1;
    float outSpeed = 1;
    Curve animationInCurve;
    bool isInAnimation = false;

    void Animate();

    void Describe(Fields& fields) override;

protected:
    void Awake() override;
    void OnEnable() override { i = 0; }
    void Update() override;

private:
    float i = 0;
};
