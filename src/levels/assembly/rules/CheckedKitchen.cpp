/*
 * Collects the restaurant templates among the resources under check and, for the rules that walk
 * them, leads from a station to its slot and from a slot to its upgrade table and food.
 */
#include "levels/assembly/rules/CheckedKitchen.h"

#include "economy/upgrades/DataLoader.h"
#include "engine/content/Resources.h"
#include "play/kitchen/Container.h"
#include "play/kitchen/Dispenser.h"
#include "play/kitchen/Eatable.h"

std::vector<CheckedKitchen> CheckedKitchen::AllIn(ContentCheck& check) {
    std::vector<CheckedKitchen> kitchens;
    for (const std::string& document : check.resources.Documents(MainLoader::FOLDER)) {
        const Ref<MainLoader> root = check.resources.Find<MainLoader>(document);
        // A document that yields no MainLoader is left out without a report from here.
        if (root) kitchens.push_back(CheckedKitchen(check, document, root));
    }
    return kitchens;
}

// The station has to lie under a Loader, as the result is dereferenced untested.
Loader& CheckedKitchen::SlotOf(const Component& station) { return *station.Object().GetComponentInParent<Loader>(); }

const UpgradeData& CheckedKitchen::TableOf(const Loader& slot) { return slot.GetComponent<DataLoader>()->Table(); }

Ref<Eatable> CheckedKitchen::FoodOf(const Loader& slot) {
    // A container takes precedence over a dispenser, and the one found speaks for all variants of
    // the slot. The result is also empty when its template is not set.
    if (const auto container = slot.Object().GetComponentInChildren<Container>()) return container->eatableTemplate;
    if (const auto dispenser = slot.Object().GetComponentInChildren<Dispenser>()) return dispenser->eatableTemplate;
    return nullptr;
}
