#pragma once

#include "engine/core/Curve.h"
#include "engine/scene/Component.h"

/// Bobs a pointer of the overlay away from the hot spot and back, in real time.
class HandAnimation final : public Component {
public:
    Curve curve;
    /// Seconds for one bob.
    float speed = 1;
    float offset = 0;

    /// Bobs by this vector, from where the pointer stands.
    void Animate(Vec2 pos);

    void Describe(Fields& fields) override;

protected:
    void OnEnable() override;
    void OnDisable() override { Object().SetLocalPosition(startPosition); }

private:
    Routine Bob(Vec2 endPosition);

    Vec2 startPosition{0};
};
