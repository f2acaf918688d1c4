#pragma once

#include "play/kitchen/Dispenser.h"
#include "stations/batch/DishHandler.h"

class FoodItem;

/// A station whose places each brew a drink by themselves. It holds the drink, its price and its cook time.
class BrewingDispenser : public Dispenser {
public:
    int itemCost = 0;

    /// All of them are `BrewedDish`es.
    virtual DishRow Dishes() const = 0;
    void SetFoodItemCost(int cost) override { itemCost = cost; }
    /// A fresh drink at the station's price, as it looks while it brews.
    Ref<FoodItem> TakeDrink() const;

    void Describe(Fields& fields) override;

protected:
    void Start() override;
    /// Gives every place its dial and its first drink; a holder whose places are its handler's lets the handler.
    virtual void LoadDishes();
};
