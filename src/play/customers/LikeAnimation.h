#pragma once

#include "engine/core/Curve.h"
#include "engine/scene/Component.h"

class Image;

/// A pooled like icon that grows, changes colour and goes back to the pool.
class LikeAnimation final : public Component {
public:
    Ref<Image> thisImage;
    Vec2 targetScale{1};
    Color targetColor;
    Curve curve;

    void Describe(Fields& fields) override;

protected:
    void OnEnable() override { StartRoutine(Grow()); }

private:
    Routine Grow();
};
