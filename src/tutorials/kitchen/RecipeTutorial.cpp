#include "tutorials/kitchen/RecipeTutorial.h"

#include "play/kitchen/CookingToolsHandler.h"
#include "play/kitchen/ServingPlateHandler.h"
#include "stations/batch/BatchDish.h"
#include "stations/batch/BatchDispenser.h"

void RecipeTutorial::ReportEnd() {
    OpeningTutorial::ReportEnd();
    for (const auto& tool : safeTools) tool->canBurn = true;
}

Ref<CookingTool> RecipeTutorial::SafeToolIn(int slot) {
    const Ref<CookingTool> tool = InSlot<CookingToolsHandler>(slot)->cookingTools.at(0);
    tool->canBurn = false;
    safeTools.push_back(tool);
    return tool;
}

Ref<ServingPlate> RecipeTutorial::PlateIn(int slot, int index) {
    return InSlot<ServingPlateHandler>(slot)->servingPlates.at(index);
}

Step RecipeTutorial::Take(std::string name, Ref<Container> container) {
    return Tap(std::move(name), container, [container] { container->OnClickAction(); });
}

Step RecipeTutorial::Waiting(std::string name, Target station, float seconds) {
    return Pause(std::move(name), seconds).Highlighting(std::move(station)).Saying("Wait while it cooks...");
}

Step RecipeTutorial::WaitWhileItCooks(std::string name, const Ref<CookingTool>& tool, std::optional<float> seconds) {
    return Waiting(std::move(name), Target(tool).With(tool->timerPosition), seconds.value_or(tool->cookTime));
}

Step RecipeTutorial::WaitWhileItCooks(std::string name, const Ref<BatchDispenser>& dispenser) {
    return Waiting(std::move(name), Target(dispenser).With(dispenser->timerPosition), dispenser->cookTime);
}

Step RecipeTutorial::Lift(std::string name, Ref<CookingTool> tool) {
    return Tap(std::move(name), tool, [tool] { tool->OnClicked(); }).When([tool] { return !tool->isCooking; });
}

Step RecipeTutorial::Serve(std::string name, Ref<ServingPlate> plate, const Ref<CustomerHolder>& seat) {
    return Tap(std::move(name), plate, [plate] { plate->OnClicked(); }).For(seat).WhenOrderShows(seat).When([plate] {
        return !plate->IsEmpty();
    });
}

Step RecipeTutorial::Serve(std::string name, Ref<BatchDish> dish, const Ref<CustomerHolder>& seat) {
    return Tap(std::move(name), dish, [dish] { dish->OnClicked(); }).For(seat).WhenOrderShows(seat).When([dish] {
        return dish->IsReady();
    });
}

Step RecipeTutorial::Serve(std::string name, Ref<BatchDispenser> dispenser, const Ref<CustomerHolder>& seat) {
    Step step = Serve(std::move(name), dispenser->Dishes().at(0), seat);
    step.action = [dispenser] { dispenser->GiveDish(); };
    return step;
}
