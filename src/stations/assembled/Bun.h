#pragma once

#include "play/kitchen/FoodItem.h"

/// A dish that opens at its first ingredient: from then on it is a base, and a top part that lies over the filling.
class Bun : public FoodItem {
public:
    /// The template of the top part, and the copy that lies on the dish now.
    Ref<SpriteRenderer> topPartObject;
    Ref<SceneObject> topPart;

    void Reset() override;

    void Describe(Fields& fields) override;

protected:
    /// `topOrder` counts from the sorting order of the base.
    void Open(Sprite base, Sprite top, int topOrder);
};
