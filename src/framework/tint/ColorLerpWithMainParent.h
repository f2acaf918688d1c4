#pragma once

#include "framework/tint/ColorLerpWithCurve.h"

/// The one pulsing colour that everything about to burn shares, so that it all flashes in step.
class ColorLerpParent final : public GradientRun {
public:
    static inline Ref<ColorLerpParent> Instance;

    Color mainColor;

    ColorLerpParent() { useLoop = true; }
    Color OnDisableColor() const { return colors.Evaluate(animationCurve.Evaluate(onDisableColorPosition)); }

protected:
    void Awake() override { Instance = this; }
    void Show(float factor) override { mainColor = colors.Evaluate(factor); }
};

/// Gives the sprite on its object the shared colour while enabled, and the shared resting colour afterwards.
class ColorLerpWithMainParent final : public Component {
protected:
    void Update() override;
    void OnDisable() override;
};
