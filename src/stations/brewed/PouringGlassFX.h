#pragma once

#include "engine/scene/Component.h"

class FoodItem;
class ParticleEffect;
class SpriteRenderer;

/// A glass that fills under a stream, and stands in for the drink while it brews.
class PouringGlassFX : public Component {
public:
    Ref<SpriteRenderer> frontGlass;
    Ref<SpriteRenderer> backGlass;

    void Describe(Fields& fields) override;

protected:
    void SetPouring(bool isPouring, FoodItem& drink, ParticleEffect& stream);
    /// For `AutoAssign`: finds the two halves of the glass among its children.
    void AssignGlasses();
};
