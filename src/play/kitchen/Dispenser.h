#pragma once

#include "engine/scene/Component.h"

class Eatable;

/// A station that makes its dish by itself, a batch or a cup at a time.
class Dispenser : public Component {
public:
    float cookTime = 0;
    Ref<Eatable> eatableTemplate;
    Ref<SceneObject> timerPosition;

    virtual void SetFoodItemCost(int itemCost);
    /// For tutorials: acts as a tap on its row of dishes.
    virtual void GiveDish() {}

    void Describe(Fields& fields) override;
};
