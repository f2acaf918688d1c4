// What the content check asks of the effects that content writes as cues: the food that a tool is given must have
// every part that its cues switch, and so must the drink of a brewing place; every sound that a cue plays must be one
// of the sound player's.
#include <set>

#include "engine/audio/AudioPlayer.h"
#include "engine/content/Resources.h"
#include "levels/assembly/rules/CheckedKitchen.h"
#include "play/kitchen/Container.h"
#include "play/kitchen/CookingTool.h"
#include "play/kitchen/FoodItem.h"
#include "stations/batch/BatchDispenser.h"
#include "stations/brewed/BrewedDish.h"
#include "stations/brewed/BrewingDispenser.h"
#include "stations/cues/CueFX.h"

namespace {

void CheckFoodParts(const CheckedKitchen& kitchen, const Component& station, const Cues& cues, const std::string& list,
                    Eatable& food) {
    for (size_t i = 0; i < cues.size(); ++i) {
        for (const std::string& part : cues[i].FoodParts()) {
            if (PartOf(food, part)) continue;
            kitchen.Report(station, "{}.{}.entry {}: its food, a {}, has no {}", station.ClassName(), list, i,
                           food.ClassName(), part);
        }
    }
}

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

/// The ids of the sounds that the game can play.
std::set<std::string> SoundIds(Resources& resources) {
    std::set<std::string> ids;
    for (const std::string& document : resources.Documents("Scenes/")) {
        const Ref<SceneObject> scene = resources.Find(document);
        if (!scene) continue;
        for (const auto& player : scene->GetComponentsInChildren<AudioPlayer>()) {
            for (const AudioItem& item : player->items) ids.insert(item.id);
        }
    }
    return ids;
}

void CheckSounds(const CheckedKitchen& kitchen, const std::set<std::string>& ids, const Component& station,
                 const Cues& cues, const std::string& list) {
    for (size_t i = 0; i < cues.size(); ++i) {
        // A package brings no sound player of its own, and its kitchens play the game's.
        if (ids.empty() || cues[i].sound.empty() || ids.contains(cues[i].sound)) continue;
        kitchen.Report(station, "{}.{}.entry {}: sound: no sound \"{}\"", station.ClassName(), list, i, cues[i].sound);
    }
}

void CheckCues(ContentCheck& check) {
    const std::set<std::string> ids = SoundIds(check.resources);
    for (const CheckedKitchen& kitchen : CheckedKitchen::AllIn(check)) {
        for (const auto& container : kitchen.All<Container>()) CheckFoodParts(kitchen, *container);
        for (const auto& effect : kitchen.All<CueFX>()) {
            effect->ForEachList(
                [&](const Cues& cues, const std::string& list) { CheckSounds(kitchen, ids, *effect, cues, list); });
        }
        for (const auto& place : kitchen.All<BrewedDish>()) {
            const Ref<Eatable> drink = place->Holder().eatableTemplate;
            for (const auto& [cues, list] :
                 {std::pair{&place->onCookingStart, "onCookingStart"}, {&place->onCookingDone, "onCookingDone"}}) {
                CheckSounds(kitchen, ids, *place, *cues, list);
                if (drink) CheckFoodParts(kitchen, *place, *cues, list, *drink);
            }
        }
        for (const auto& machine : kitchen.All<BatchDispenser>()) {
            CheckSounds(kitchen, ids, *machine, machine->onCookingStart, "onCookingStart");
            CheckSounds(kitchen, ids, *machine, machine->onCookingDone, "onCookingDone");
        }
    }
}

}  // namespace

REGISTER_CONTENT_RULE(CheckCues);
