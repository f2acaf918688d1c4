#pragma once

#include <string>
#include <typeinfo>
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
public:
    /// Throws a `std::runtime_error` when the kitchen template, at any of its upgrade levels, lacks a slot or a
    /// component that this lesson's set-up works with. Other tutorials need nothing of a kitchen.
    static void CheckKitchen(const std::string& tutorialClassName, const MainLoader& kitchen);

protected:
    using OpeningTutorial::OpeningTutorial;

    void ReportEnd() override;

    // The kitchen, by the restaurant's slot numbers.

    /// Throws when the slot has no such component.
    template <class T>
    static Ref<T> InSlot(int slot) {
        Ref<T> found = checkedKitchen ? CheckedItem(slot)->GetComponent<T>()
                                      : RestaurantLoader::instance->mainLoader->InSlot<T>(slot);
        if (!found) MissingInSlot(slot, typeid(T));
        return found;
    }
    /// None while a kitchen is checked.
    static Ref<CustomerHolder> Seat(int index);
    [[noreturn]] static void MissingInSlot(int slot, const std::type_info& type);
    /// The slot's first tool.
    static Ref<CookingTool> ToolIn(int slot);
    /// The slot's first tool, which burns nothing until the tutorial is over.
    Ref<CookingTool> SafeToolIn(int slot);
    static Ref<ServingPlate> PlateIn(int slot, int index = 0);

    // After the tap on a raw food, the steps of one dish in their order.

    static Step WaitWhileItCooks(std::string name, const Ref<CookingTool>& tool, float seconds);
    static Step WaitWhileItCooks(std::string name, const Ref<BatchDispenser>& dispenser, float seconds);
    /// The cooked food goes from its tool to a plate. Takes no tap while anything of the script is still cooking.
    Step Lift(std::string name, Target tool, Step::Action replay) const;
    /// Takes no tap before the order of the customer at that seat shows.
    static Step Serve(std::string name, const Ref<CustomerHolder>& seat, Target dish, Step::Action replay);
    /// For serving what a machine makes in its own time.
    static Step::Condition IsReady(const Ref<BatchDish>& dish);

private:
    /// The kitchen template under a check, and the upgrade level at which its slots are read.
    static inline const MainLoader* checkedKitchen = nullptr;
    static inline int checkedVariant = 0;
    static Ref<SceneObject> CheckedItem(int slot);

    static Step Waiting(std::string name, Target station, float seconds);

    std::vector<Ref<CookingTool>> safeTools;
};
