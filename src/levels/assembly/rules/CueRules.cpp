// What the content check asks of the effects that content writes as cues: the food that a tool is given must have
// every part that its cues switch.
#include "levels/assembly/rules/CheckedKitchen.h"
#include "play/kitchen/Container.h"
#include "play/kitchen/CookingTool.h"
#include "stations/cues/CueFX.h"

namespace {

void CheckFoodParts(const CheckedKitchen& kitchen, const Container& container) {
    const Ref<Eatable> food = container.eatableTemplate;
    if (!food || !container.requiredLoader) return;
    for (const auto& tool : container.requiredLoader->Object().GetComponentsInChildren<CookingTool>()) {
        const auto cues = tool->toolFX.As<CueFX>();
        if (!cues) continue;
        cues->ForEachCue([&](const Cue& cue, const std::string& place) {
            for (const std::string& part : cue.FoodParts()) {
                if (!PartOf(*food, part)) {
                    kitchen.Report(*cues, "{}.{}: its food, a {}, has no {}", cues->ClassName(), place,
                                   food->ClassName(), part);
                }
            }
        });
    }
}

void CheckCues(ContentCheck& check) {
    for (const CheckedKitchen& kitchen : CheckedKitchen::AllIn(check)) {
        for (const auto& container : kitchen.All<Container>()) CheckFoodParts(kitchen, *container);
    }
}

}  // namespace

REGISTER_CONTENT_RULE(CheckCues);
