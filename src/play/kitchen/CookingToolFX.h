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

protected:
    // The words in which the hooks are written; each takes any number of handles.
    static void Play(const auto&... effects) { (effects->Play(), ...); }
    static void Stop(const auto&... effects) { (effects->Stop(), ...); }
    static void Show(const auto&... objects) { (objects->SetActive(true), ...); }
    static void Hide(const auto&... objects) { (objects->SetActive(false), ...); }
    static void Enable(const auto&... components) { (components->SetEnabled(true), ...); }
    static void Disable(const auto&... components) { (components->SetEnabled(false), ...); }
};

/// The effects of a tool that cooks one class of food.
template <class Food>
class CookingFXFor : public CookingToolFX {
protected:
    /// The food of the present cooking.
    Ref<Food> food() const { return currentFoodItem.template As<Food>(); }
};
