#pragma once

#include <vector>

#include "levels/assembly/MainLoader.h"
#include "levels/assembly/RestaurantLoader.h"
#include "play/kitchen/Container.h"
#include "play/kitchen/CookingTool.h"
#include "play/kitchen/ServingPlate.h"
#include "tutorials/shift/OpeningTutorial.h"

class BatchDish;
class BatchDispenser;

/// A tutorial that plays the first orders of a shift through the real kitchen. Nothing that it cooks can burn.
class RecipeTutorial : public OpeningTutorial {
protected:
    using OpeningTutorial::OpeningTutorial;

    void ReportEnd() override;

    // The kitchen, by the restaurant's slot numbers.

    template <class T>
    static Ref<T> InSlot(int slot) {
        return RestaurantLoader::instance->mainLoader->InSlot<T>(slot);
    }
    /// The slot's first tool, which burns nothing until the tutorial is over.
    Ref<CookingTool> SafeToolIn(int slot);
    static Ref<ServingPlate> PlateIn(int slot, int index = 0);

    // The steps of one dish, in their usual order.

    /// A raw food goes to its tool, or a topping on to its dish.
    static Step Take(std::string name, Ref<Container> container);
    static Step WaitWhileItCooks(std::string name, const Ref<BatchDispenser>& dispenser);
    /// For the tool's own cook time, unless another is given.
    static Step WaitWhileItCooks(std::string name, const Ref<CookingTool>& tool, std::optional<float> seconds = {});
    /// The cooked food goes from its tool to a plate.
    static Step Lift(std::string name, Ref<CookingTool> tool);
    static Step Serve(std::string name, Ref<ServingPlate> plate, const Ref<CustomerHolder>& seat);
    static Step Serve(std::string name, Ref<BatchDish> dish, const Ref<CustomerHolder>& seat);
    /// Serves the first dish of the dispenser's row.
    static Step Serve(std::string name, Ref<BatchDispenser> dispenser, const Ref<CustomerHolder>& seat);

private:
    static Step Waiting(std::string name, Target station, float seconds);

    std::vector<Ref<CookingTool>> safeTools;
};
