#pragma once

#include <vector>

#include "play/kitchen/Container.h"
#include "play/kitchen/CookingTool.h"
#include "play/kitchen/Dispenser.h"
#include "play/kitchen/FoodItem.h"
#include "play/kitchen/ServingPlate.h"
#include "stations/batch/BatchDish.h"
#include "stations/batch/DishHandler.h"

/// Where a dish or an ingredient comes from.
struct Supply {
    Ref<Eatable> food;
    /// Empty for what a machine makes.
    Ref<Container> container;
    /// What it passes through on its way to a plate; none for bread and toppings.
    std::vector<Ref<CookingTool>> tools;
    /// Pans that cook it straight into its container, which has nothing to give until they have.
    std::vector<Ref<CookingTool>> makers;

    /// The portions that its container holds ready, if pans fill it.
    int Portions() const;
};

/// Everything that goes into one dish of the menu. The dish waits either on plates or in a machine's row.
struct Line {
    Supply dish;
    std::vector<Supply> ingredients;
    std::vector<Ref<ServingPlate>> plates;
    Ref<Dispenser> machine;
    DishRow row;
    Ref<DishHandler> rowHandler;
};

class Driver;

/// The running shift's kitchen, as a player who knows it has it in mind.
struct KitchenWiring {
    std::vector<Line> lines;
    /// Everything in it that takes taps.
    std::vector<Ref<SceneObject>> controls;

    /// Follows each station to the slot that it feeds.
    static KitchenWiring Read();
};

/// Taps the container of each raw food once for each of its stoves, and so leaves every free stove cooking.
void PutRawFoodOnEveryStove(Driver& game);
