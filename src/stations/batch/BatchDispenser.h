#pragma once

#include "play/kitchen/Dispenser.h"
#include "stations/batch/DishHandler.h"
#include "stations/cues/Cue.h"

class CookTimer;
class FoodItem;

/// A machine whose every run fills all the empty dishes of its row at once. Its food never burns.
class BatchDispenser : public Dispenser {
public:
    /// The price of every food that it makes.
    int itemCost = 0;
    bool isCooking = false;
    Ref<CookTimer> cookTimer;
    /// What a batch shows as it starts and as it ends, unless a family shows more.
    Cues onCookingStart;
    Cues onCookingDone;

    virtual DishRow Dishes() const = 0;
    void SetFoodItemCost(int cost) override;
    void LoadTimer();
    /// Starts a batch, unless one is running.
    void PrepareFood();
    /// The end of a batch. Called directly, while a batch runs, it ends that batch there and then.
    void OnCookingDone();
    /// Gives every dish that needs one a new food.
    virtual void FillDishes();
    /// A new food at the machine's price, as it looks in its dish.
    Ref<FoodItem> MakeFood() const;

    void Describe(Fields& fields) override;

protected:
    void Start() override;
    void Validate() override;

    // What tells one machine from another.
    virtual float InstantCookTime() const { return 0; }
    /// An override runs these first.
    virtual void StartEffects();
    virtual void OnProgress(float /*share*/) {}
    virtual void StopEffects();
    /// Puts on the picture that a new food has in its dish.
    virtual void Dress(FoodItem& food) const;

private:
    Routine CookingTimer(float time);
    void EndBatch();

    RoutineHandle batch;
};

/// A batch dispenser that runs when the player taps it.
class TapStartedDispenser : public BatchDispenser {
public:
    void OnClicked() { PrepareFood(); }

protected:
    void OnPointerDown() override { OnClicked(); }
};

/// A batch dispenser that runs by itself: when the shift starts, and when its row asks for more.
class SelfStartingDispenser : public BatchDispenser {
protected:
    void Start() override;
};
