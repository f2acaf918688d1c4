#pragma once

#include "engine/animation/ParticleEffect.h"
#include "engine/scene/Component.h"
#include "play/kitchen/Eatable.h"

/// Shows what happens on a cooking tool: smoke, bubbles, lamps, lids. The tool decides everything and calls these
/// hooks.
class CookingToolFX : public Component {
public:
    Ref<Eatable> currentFoodItem;

    /// An override calls this one first.
    virtual void OnCookingStart(float /*cookTime*/, Eatable& foodItem) { currentFoodItem = &foodItem; }
    /// The burn time is 0 when the food cannot burn.
    virtual void OnCooked(float /*burnTime*/) {}
    virtual void OnBurnt() {}
    virtual void OnThrowInDustbinFx() {}
    virtual void OnLocked() {}
    /// The cooked food has left for a plate.
    virtual void OnItemPlateServed() {}
    /// A cooked ingredient has left for a dish.
    virtual void OnIngredientAdded() {}
    virtual Routine PerformOnCookedFX(float /*burnTime*/) { co_await NextFrame(); }
    virtual Routine PerformBurnFX() { co_await NextFrame(); }
};
