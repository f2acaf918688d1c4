#pragma once

#include "engine/core/Color.h"
#include "engine/core/Curve.h"
#include "engine/scene/Component.h"

/// Runs a colour or an alpha along a curve while enabled, on game time, and shows a resting one otherwise.
class TintRun : public Component {
public:
    /// Runs a second.
    float speed = 1;
    Curve animationCurve;
    bool useLoop = false;
    /// After a run that does not loop: disable the component, or else switch its object off.
    bool disableScriptAfterAnimation = false;

    void Animate() { SetEnabled(true); }
    /// Shows the look of that progress, without changing its own.
    void SetColorOnPos(float pos) { Show(animationCurve.Evaluate(pos)); }
    void Reset();

    void Describe(Fields& fields) override;

protected:
    void OnEnable() override { SetColorOnPos(0); }
    void Update() override;
    void OnDisable() override { Reset(); }

    virtual void Show(float factor) = 0;
    virtual float RestingProgress() const = 0;

private:
    float progress = 0;
};

/// A run through a gradient.
class GradientRun : public TintRun {
public:
    Gradient colors;
    float onDisableColorPosition = 0;

    void Describe(Fields& fields) override;

protected:
    float RestingProgress() const override { return onDisableColorPosition; }
};

/// Tints the image on its object.
class ColorLerpWithCurve final : public GradientRun {
protected:
    void Show(float factor) override;
};

/// Tints the sprite on its object.
class ColorLerpWithCurveSprite final : public GradientRun {
protected:
    void Show(float factor) override;
};

/// Fades the canvas group on its object.
class CanvasGroupAlphaAnimationWithCurve final : public TintRun {
public:
    Vec2 startAndEndAlpha{0, 1};
    /// A progress, not an alpha.
    float onDisableAlphaValue = 0;

    void Describe(Fields& fields) override;

protected:
    void Show(float factor) override;
    float RestingProgress() const override { return onDisableAlphaValue; }
};
