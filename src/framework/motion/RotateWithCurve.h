#pragma once

#include "engine/core/Curve.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"

/// Turns its object from one angle to another, on real time.
class RotateWithCurve final : public Component {
public:
    float startRotation = 0;
    float endRotation = 0;
    /// Passes a second.
    float speed = 1;
    Curve animationCurve;
    bool useLoop = true;
    /// Raised after every pass.
    Event afterAnimation;

    void Describe(Fields& fields) override;

protected:
    void Update() override;

private:
    void ShowAt(float at);

    float progress = 0;
};

/// Spins a flat object about its upright axis, as a coin spins: it narrows, and widens again mirrored.
class Rotate final : public Component {
protected:
    void Start() override { width = Object().LocalScale().x; }
    void Update() override;

private:
    float width = 1;
    float degrees = 0;
};
