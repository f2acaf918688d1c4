// What the content check asks of a kitchen's slots: their levels, when they open, and their times.
#include <algorithm>
#include <map>

#include "economy/upgrades/DataLoader.h"
#include "economy/upgrades/UpgradeData.h"
#include "levels/assembly/rules/CheckedKitchen.h"
#include "play/kitchen/Container.h"
#include "play/kitchen/CookingToolsHandler.h"
#include "play/kitchen/FoodItem.h"
#include "stations/masalaaloo/MasalaAloo.h"
#include "stations/standard/StandardCookingTool.h"

namespace {

constexpr size_t UPGRADE_LEVELS = 3;
/// The tutorials of the vada pav shop wait no longer than this.
constexpr int LONGEST_VADA_COOK_TIME = 5;
/// What the first upgrade tutorial gives the player to spend.
constexpr int DEAREST_FIRST_PURI_UPGRADE = 400;
/// Stations that look their food's upgrade level up by its id, by the food's class.
const std::map<std::string, std::string> FIXED_IDS = {{"IceCream", "rawC"}, {"Kebab", "kebab"}, {"Momo", "momo"}};

void CheckLevels(const CheckedKitchen& kitchen, const Loader& slot) {
    const auto require = [&](size_t count, const char* what) {
        if (count != UPGRADE_LEVELS) kitchen.Report(slot, "{} {}, not {}", count, what, UPGRADE_LEVELS);
    };
    require(slot.items.size(), "variants");
    require(CheckedKitchen::TableOf(slot).upgradeCost.size(), "upgrade costs");
    const Ref<Eatable> food = CheckedKitchen::FoodOf(slot);
    if (!food) return;
    require(food->upgradeData->upgradeCost.size(), "upgrade costs of its food");
    require(food->plateSprites.size(), "plate pictures");
    require(food->cookingSprites.size(), "cooking pictures");
    require(food->onCookedSprites.size(), "cooked pictures");
    require(food->burntSprites.size(), "burnt pictures");
}

void CheckId(const CheckedKitchen& kitchen, const Loader& slot) {
    const Ref<Eatable> food = CheckedKitchen::FoodOf(slot);
    if (!food) return;
    const auto fixed = FIXED_IDS.find(food->ClassName());
    if (fixed != FIXED_IDS.end() && food->upgradeData->itemId != fixed->second) {
        kitchen.Report(slot, "the id of its {} must be \"{}\"", fixed->first, fixed->second);
    }
}

/// Whether the station is a link in the chain of container, tools and plates, and not a later addition to a dish.
bool IsInCookingChain(const RestaurantItem& station) {
    const auto* container = dynamic_cast<const Container*>(&station);
    if (!container) return dynamic_cast<const StandardCookingTool*>(&station) != nullptr;
    return container->eatableTemplate.As<FoodItem>() ||
           station.requiredLoader->Object().GetComponentInChildren<CookingToolsHandler>();
}

void CheckOpening(const CheckedKitchen& kitchen, const Loader& slot) {
    const Ref<RestaurantItem> station = slot.Object().GetComponentInChildren<RestaurantItem>();
    if (!station || !station->requiredLoader) return;
    const UpgradeData& own = CheckedKitchen::TableOf(slot);
    const UpgradeData& fed = CheckedKitchen::TableOf(*station->requiredLoader);
    const int levelsLater = own.opensAtLevel - fed.opensAtLevel;
    if (levelsLater == 0 || (levelsLater > 0 && !IsInCookingChain(*station))) return;
    kitchen.Report(slot, "opens at level {}, but \"{}\", which it feeds, at {}", own.opensAtLevel, fed.itemId,
                   fed.opensAtLevel);
}

void CheckBurnTimes(const CheckedKitchen& kitchen, const CookingToolDataLoader& tools) {
    const EquipmentData& table = *tools.equipmentData;
    if (!std::ranges::equal(table.burnTime, table.cookTime, std::greater())) {
        kitchen.Report(tools, "the burn time must be longer than the cook time at every level");
    }
}

void CheckVadaTime(const CheckedKitchen& kitchen, const Loader& slot) {
    const Ref<Container> container = slot.Object().GetComponentInChildren<Container>();
    if (!container) return;
    const std::string& kind = container->eatableTemplate->ClassName();
    if (kind != "Vada" && kind != "Bhaji") return;
    const EquipmentData& pans = *container->requiredLoader->GetComponent<CookingToolDataLoader>()->equipmentData;
    if (std::ranges::max(pans.cookTime) > LONGEST_VADA_COOK_TIME) {
        kitchen.Report(slot, "{} must cook in {} s or less", kind, LONGEST_VADA_COOK_TIME);
    }
}

/// The stations in it of that class.
size_t CountOf(const SceneObject& part, std::string_view className) {
    return std::ranges::count_if(part.GetComponentsInChildren<RestaurantItem>(),
                                 [&](const auto& station) { return station->ClassName() == className; });
}

/// Two tutorials use two fryers and two plates before the player has had to buy any.
void CheckPuriStation(const CheckedKitchen& kitchen, const Loader& slot) {
    for (size_t level = 0; level < slot.items.size(); ++level) {
        const SceneObject& variant = *slot.items[level];
        const size_t count = CountOf(variant, "PuriFryer") + CountOf(variant, "PuriServingPlate");
        if (count != 0 && count != level + 2) kitchen.Report(slot, "puri fryers and plates must come 2, 3, 4");
    }
    if (CountOf(slot.Object(), "PuriContainer") != 0 &&
        CheckedKitchen::TableOf(slot).upgradeCost.at(1) > DEAREST_FIRST_PURI_UPGRADE) {
        kitchen.Report(slot, "the first upgrade must cost {} coins or less", DEAREST_FIRST_PURI_UPGRADE);
    }
}

/// The side plates hold copies of the pan's own portion, and the dishes' recipes name the container's.
void CheckMasalaAloo(const CheckedKitchen& kitchen, const MasalaAlooMaker& maker) {
    for (const auto& container : maker.requiredLoader->Object().GetComponentsInChildren<MasalaAlooContainer>()) {
        if (container->eatableTemplate != maker.masalaAlooTemplate) {
            kitchen.Report(maker, "its masalaAlooTemplate must be what {} hands out", container->Object().Path());
        }
    }
}

void CheckSlots(ContentCheck& check) {
    for (const CheckedKitchen& kitchen : CheckedKitchen::AllIn(check)) {
        for (const Ref<Loader>& slot : kitchen.Slots()) {
            for (const auto rule : {CheckLevels, CheckId, CheckOpening, CheckVadaTime, CheckPuriStation}) {
                rule(kitchen, *slot);
            }
        }
        for (const auto& tools : kitchen.All<CookingToolDataLoader>()) CheckBurnTimes(kitchen, *tools);
        for (const auto& maker : kitchen.All<MasalaAlooMaker>()) CheckMasalaAloo(kitchen, *maker);
    }
}

}  // namespace

REGISTER_CONTENT_RULE(CheckSlots);
