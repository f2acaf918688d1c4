#pragma once

#include "framework/tap/DoubleTap.h"
#include "play/kitchen/RestaurantItem.h"

class CookingToolFX;
class CookTimer;
class Eatable;

/// A station that cooks one item at a time and burns it when it is left too long.
class CookingTool : public RestaurantItem {
public:
    float cookTime = 5;
    float burnTime = 3;
    bool isEmpty = true;
    bool canBurn = true;
    Ref<SceneObject> toolFoodPosition;
    Ref<CookingToolFX> toolFX;
    Ref<SceneObject> timerPosition;
    Ref<CookTimer> cookTimer;
    Ref<Eatable> currentFoodItem;
    bool isCooking = false;
    bool isBurned = false;

    bool IsEmpty() const { return isEmpty; }
    /// What a tap does.
    virtual void OnClicked() {}
    /// Empties the tool and ends its countdowns.
    virtual void ResetTool();
    virtual void StartCooking(Eatable& foodItem);
    virtual void DisableTimer();
    virtual void OnCookingDone();
    /// Starts the burn countdown of cooked food, in place of any that runs. Other food is left alone.
    virtual void OnFoodStartBurning();
    virtual void OnFoodBurned();
    virtual bool isDoubleClicked() { return doubleTap.Tap(); }
    /// The caller resets the tool.
    virtual void ThrowInToDustbin();

    void Describe(Fields& fields) override;

protected:
    void Start() override;
    void OnPointerDown() override { OnClicked(); }
    Routine CookingTimer(float time);
    Routine FoodBurnTimer(float time);

private:
    DoubleTap doubleTap;
    RoutineHandle burnCountdown;
};
