/*
 * Works out how the kitchen hangs together by following each station to the one it feeds. Read
 * passes every filled slot to a LineFinder, which gathers supplies, plates and machines under the
 * station where the dish ends up. Pans that fill a container are matched in a second pass, after
 * which the lines are handed over.
 */
#include "driver/players/KitchenWiring.h"

#include <algorithm>
#include <map>

#include "driver/Driver.h"
#include "engine/input/TapArea.h"
#include "levels/assembly/Loader.h"
#include "levels/assembly/MainLoader.h"
#include "levels/assembly/RestaurantLoader.h"
#include "play/kitchen/CookingToolsHandler.h"
#include "play/kitchen/ServingPlateHandler.h"
#include "stations/masalaaloo/MasalaAloo.h"

namespace {

SceneObject& FedBy(const RestaurantItem& station) { return *station.requiredLoader->selectedItem; }

/// Collects the lines under the stations on which their dishes wait.
class LineFinder {
public:
    // The checks are independent, because one station may carry several of these components.
    void AddStation(SceneObject& station) {
        if (const auto container = station.GetComponent<Container>()) AddContainer(*container);
        if (const auto machine = station.GetComponent<Dispenser>()) AddMachine(*machine);
        if (const auto plates = station.GetComponent<ServingPlateHandler>()) {
            LineAt(station).plates = plates->servingPlates;
        }
        if (const auto handler = station.GetComponent<CookingToolsHandler>();
            handler && !handler->cookingTools.empty()) {
            // Filed under the station that is fed, as AddMakers looks it up from the container's
            // side. The first tool speaks for all of them, and front() needs the list not to be
            // empty.
            toolsFeeding[&FedBy(*handler->cookingTools.front())] = handler->cookingTools;
        }
    }

    /// Tools that feed a container fill it themselves.
    void AddMakers() {
        // Has to wait until all stations are added, since pans may sit in a later slot than the
        // container they fill. Containers that no pan feeds keep an empty makers list.
        for (Line& line : lines) {
            for (Supply& supply : line.ingredients) {
                if (!supply.container) continue;
                const auto found = toolsFeeding.find(&supply.container->Object());
                if (found != toolsFeeding.end()) supply.makers = found->second;
            }
        }
    }

    std::vector<Line> lines;

private:
    void AddContainer(Container& container) {
        Supply supply{container.eatableTemplate, &container};
        // Follows the food up to two links: a container that feeds pans belongs to the line of the
        // station those pans feed, while one that feeds plates directly is already at its end.
        SceneObject* end = &FedBy(container);
        if (const auto handler = end->GetComponent<CookingToolsHandler>()) {
            supply.tools = handler->cookingTools;
            end = &FedBy(*supply.tools.front());
        }
        // A whole food item is the base of the line's dish; anything else goes onto it.
        if (supply.food.As<FoodItem>()) {
            LineAt(*end).dish = supply;
        } else {
            LineAt(*end).ingredients.push_back(supply);
        }
    }

    void AddMachine(Dispenser& machine) {
        // The machine is itself the station where its dishes wait, so the line is filed under it.
        // The dish gets no container, by which PutRawFoodOnEveryStove knows to pass it over.
        Line& line = LineAt(machine.Object());
        line.dish.food = machine.eatableTemplate;
        line.machine = &machine;
        line.row = machine.Object().GetComponentsInChildren<BatchDish>();
        const auto handlers = machine.Object().GetComponentsInChildren<DishHandler>();
        if (!handlers.empty()) line.rowHandler = handlers.front();
    }

    Line& LineAt(const SceneObject& station) {
        // The size taken here is the index that a new line is about to get, so map and vector must
        // grow together. Indexes are stored because growth may move the lines; for the same reason
        // a returned reference holds only until the next line is added.
        const auto [entry, isNew] = lineIndexes.emplace(&station, lines.size());
        return isNew ? lines.emplace_back() : lines[entry->second];
    }

    std::map<const SceneObject*, size_t> lineIndexes;
    std::map<const SceneObject*, std::vector<Ref<CookingTool>>> toolsFeeding;
};

}  // namespace

int Supply::Portions() const {
    const auto sidePlates = container.As<MasalaAlooContainer>();
    // Zero stands both for a container of another kind and for one whose plates are all empty.
    // Four plates with one empty give 3.
    if (!sidePlates) return 0;
    return static_cast<int>(
        std::ranges::count_if(sidePlates->masalaAlooPlate, [](const auto& plate) { return !plate->isEmpty; }));
}

KitchenWiring KitchenWiring::Read() {
    KitchenWiring kitchen;
    LineFinder finder;
    for (const Ref<Loader>& slot : RestaurantLoader::instance->mainLoader->loaders) {
        if (!slot) continue;
        finder.AddStation(*slot->selectedItem);
        for (const auto& area : slot->selectedItem->GetComponentsInChildren<TapArea>()) {
            kitchen.controls.emplace_back(&area->Object());
        }
    }
    finder.AddMakers();
    kitchen.lines = std::move(finder.lines);
    return kitchen;
}

void PutRawFoodOnEveryStove(Driver& game) {
    // The temporary wiring lives as long as the loop, because lines is a direct member of it.
    for (const Line& line : KitchenWiring::Read().lines) {
        if (!line.dish.container || !line.dish.container->Object().IsActive()) continue;
        // One tap for each stove, whether free or not: three stoves get three taps. Tools that
        // cook ingredients are not served here.
        for (size_t tool = 0; tool < line.dish.tools.size(); ++tool) game.Tap(line.dish.container->Object());
    }
}
