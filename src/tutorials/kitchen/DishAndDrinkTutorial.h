#pragma once

#include <string>
#include <utility>

#include "tutorials/kitchen/RecipeTutorial.h"

class BatchDish;
class Dispenser;

/// A lesson that opens a kitchen in seven steps: a dish is cooked, lifted and served to one customer, and then a drink
/// that its machine makes by itself goes to another.
class DishAndDrinkTutorial : public RecipeTutorial {
public:
    void SetRequiredReferences() override;
    void LoadSteps() override;

protected:
    struct Script {
        /// Begins the name of every step.
        std::string name;
        // The restaurant's slots.
        int rawFood = 0;
        int tools = 0;
        int plates = 0;
        int drinks = 0;
        /// Free seats, counted before anybody is called.
        int firstSeat = 0;
        int secondSeat = 0;
        std::string dishWanted;
        std::string drinkWanted;
    };

    explicit DishAndDrinkTutorial(Script script) : RecipeTutorial(2, 2), script(std::move(script)) {}

    /// The first place in the row of the machine in the drinks' slot.
    virtual Ref<BatchDish> FirstDrink() const = 0;
    /// Gives out the first drink that is ready.
    virtual void ServeDrink() const;

    const Script script;
    Ref<Dispenser> drinkMachine;
    Ref<BatchDish> drink;

private:
    Ref<Container> rawFood;
    Ref<CookingTool> tool;
    Ref<ServingPlate> plate;
    Ref<CustomerHolder> firstCustomerPos;
    Ref<CustomerHolder> secondCustomerPos;
};
