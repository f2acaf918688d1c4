#pragma once

#include <vector>

#include "levels/assembly/MainLoader.h"
#include "levels/assembly/RestaurantLoader.h"
#include "play/customers/CustomerHolder.h"
#include "play/kitchen/Container.h"
#include "play/kitchen/CookingTool.h"
#include "play/kitchen/ServingPlate.h"
#include "tutorials/Tutorial.h"

class BatchDispenser;

/// A tutorial that plays the first orders of a shift through the real kitchen, while the shift holds its own customers
/// back. Nothing that it cooks can burn.
class RecipeTutorial : public Tutorial {
protected:
    /// How many customers the script calls, and how many of them it serves.
    RecipeTutorial(int arrived, int served) : customersArrived(arrived), customersServed(served) {}

    void ReportEnd() override;

    // The kitchen, by the restaurant's slot numbers.

    template <class T>
    static Ref<T> InSlot(int slot) {
        return RestaurantLoader::instance->mainLoader->InSlot<T>(slot);
    }
    /// The slot's first tool, which burns nothing until the tutorial is over.
    Ref<CookingTool> SafeToolIn(int slot);
    static Ref<ServingPlate> PlateIn(int slot, int index = 0);
    /// From 0 at the left. Ask before anybody is called.
    static Ref<CustomerHolder> Seat(int index);

    // The steps of one dish, in their usual order.

    /// A raw food goes to its tool, or a topping on to its dish.
    static Step Take(std::string name, Ref<Container> container);
    static Step WaitWhileItCooks(std::string name, Target station, float seconds);
    static Step WaitWhileItCooks(std::string name, const Ref<CookingTool>& tool);
    /// The cooked food goes from its tool to a plate.
    static Step Lift(std::string name, Ref<CookingTool> tool);
    static Step Serve(std::string name, Ref<ServingPlate> plate, const Ref<CustomerHolder>& seat);
    /// Serves the first dish of the dispenser's row.
    static Step Serve(std::string name, Ref<BatchDispenser> dispenser, const Ref<CustomerHolder>& seat);

private:
    int customersArrived;
    int customersServed;
    std::vector<Ref<CookingTool>> safeTools;
};
