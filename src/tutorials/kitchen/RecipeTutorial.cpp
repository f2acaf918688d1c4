/*
 * Gives cooking lessons their kitchen lookups and the steps of a dish, and lets a lesson's set-up
 * be tried on a kitchen template with no shift running. While checkedKitchen is set, the slot
 * lookups read the template at the level in checkedVariant; otherwise they read the running
 * restaurant. A real set-up collects its tools in safeTools, which Lift waits on and ReportEnd
 * makes burnable again.
 */
#include "tutorials/kitchen/RecipeTutorial.h"

#include <fmt/format.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

#include "engine/scene/ComponentType.h"
#include "play/kitchen/CookingToolsHandler.h"
#include "play/kitchen/ServingPlateHandler.h"
#include "stations/batch/BatchDish.h"
#include "stations/batch/BatchDispenser.h"

void RecipeTutorial::ReportEnd() {
    OpeningTutorial::ReportEnd();
    for (const auto& tool : safeTools) tool->canBurn = true;
}

void RecipeTutorial::MissingInSlot(int slot, const std::type_info& type) {
    throw std::runtime_error(fmt::format("kitchen slot {} has no {}", slot, TypeName(type)));
}

// Runs the lesson's own SetRequiredReferences, so the check asks for exactly what the lesson
// fetches. A name that is no component, or not a RecipeTutorial, returns without a check.
void RecipeTutorial::CheckKitchen(const std::string& tutorialClassName, const MainLoader& kitchen) {
    const ComponentType* type = ComponentType::Named(tutorialClassName);
    if (!type) return;
    const std::unique_ptr<Component> made = type->create();
    auto* lesson = dynamic_cast<RecipeTutorial*>(made.get());
    if (!lesson) return;

    // The slot with the most items sets the number of passes: slots of 1, 3 and 2 items give 3.
    // Starting from 1 makes a kitchen with nothing but empty slots still go through the set-up
    // once, so that its first lookup reports the gap.
    size_t variants = 1;
    for (const Ref<Loader>& slot : kitchen.loaders) variants = std::max(variants, slot->items.size());
    checkedKitchen = &kitchen;
    try {
        for (checkedVariant = 0; checkedVariant < static_cast<int>(variants); ++checkedVariant) {
            lesson->SetRequiredReferences();
        }
    } catch (const std::exception& error) {
        // Cleared on this way out too, or the lookups of the next real lesson would go on reading
        // the template.
        checkedKitchen = nullptr;
        throw std::runtime_error(
            fmt::format("its kitchen lacks what {} works with: {}", tutorialClassName, error.what()));
    }
    checkedKitchen = nullptr;
}

Ref<SceneObject> RecipeTutorial::CheckedItem(int slot) {
    const std::vector<Ref<SceneObject>>& items = checkedKitchen->loaders.at(slot)->items;
    if (items.empty()) throw std::runtime_error(fmt::format("kitchen slot {} is empty", slot));
    // A slot with fewer items stands at its last one: with 2 items and checkedVariant 2, min(2, 1)
    // picks item 1.
    return items.at(std::min(static_cast<size_t>(checkedVariant), items.size() - 1));
}

Ref<CustomerHolder> RecipeTutorial::Seat(int index) { return checkedKitchen ? nullptr : OpeningTutorial::Seat(index); }

Ref<CookingTool> RecipeTutorial::ToolIn(int slot) { return InSlot<CookingToolsHandler>(slot)->cookingTools.at(0); }

Ref<CookingTool> RecipeTutorial::SafeToolIn(int slot) {
    const Ref<CookingTool> tool = ToolIn(slot);
    // A check leaves the template's tool as it is, neither changing canBurn nor listing it.
    if (checkedKitchen) return tool;
    tool->canBurn = false;
    safeTools.push_back(tool);
    return tool;
}

Ref<ServingPlate> RecipeTutorial::PlateIn(int slot, int index) {
    return InSlot<ServingPlateHandler>(slot)->servingPlates.at(index);
}

Step RecipeTutorial::Waiting(std::string name, Target station, float seconds) {
    return Pause(std::move(name), seconds).Highlighting(std::move(station)).Saying("Wait while it cooks...");
}

Step RecipeTutorial::WaitWhileItCooks(std::string name, const Ref<CookingTool>& tool, float seconds) {
    return Waiting(std::move(name), Target(tool).With(tool->timerPosition), seconds);
}

Step RecipeTutorial::WaitWhileItCooks(std::string name, const Ref<BatchDispenser>& dispenser, float seconds) {
    return Waiting(std::move(name), Target(dispenser).With(dispenser->timerPosition), seconds);
}

// The condition looks through safeTools when it is asked, not now, so one tool still cooking holds
// back the lift of another. With no safe tools it is true at once. It captures this, so the lesson
// must outlive the step.
Step RecipeTutorial::Lift(std::string name, Target tool, Step::Action replay) const {
    const auto isAllCooked = [this] {
        return std::ranges::none_of(safeTools, [](const Ref<CookingTool>& safeTool) { return safeTool->isCooking; });
    };
    return Tap(std::move(name), std::move(tool), std::move(replay)).When(isAllCooked);
}

Step RecipeTutorial::Serve(std::string name, const Ref<CustomerHolder>& seat, Target dish, Step::Action replay) {
    return Tap(std::move(name), std::move(dish), std::move(replay)).For(seat).WhenOrderShows(seat);
}

// Captures the dish by value, as the condition outlives the reference passed in.
Step::Condition RecipeTutorial::IsReady(const Ref<BatchDish>& dish) {
    return [dish] { return dish->IsReady(); };
}
