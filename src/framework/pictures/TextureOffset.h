#pragma once

#include "engine/core/Curve.h"
#include "engine/scene/Component.h"

class Material;

/// Slides a material's picture round inside its frame, as a pouring stream does, on game time.
class TextureOffset final : public Component {
public:
    Ref<Material> material;
    Vec2 startAndEnd{0, 1};
    /// The direction of the slide.
    Vec2 side{0, 1};
    /// Runs a second.
    float speed = 1;
    bool loop = true;
    Curve curve;

    void Describe(Fields& fields) override;

protected:
    void Update() override;

private:
    float progress = 0;
};
