/*
 * Gives an item to the first empty tool in list order and passes cook and burn times down to the
 * whole set. Whether a tool is busy is the tool's own state, asked anew for each item.
 */
#include "play/kitchen/CookingToolsHandler.h"

#include <algorithm>

#include "engine/content/Fields.h"
#include "play/boosters/BoostManager.h"
#include "play/kitchen/CookingTool.h"

REGISTER_COMPONENTS(CookingToolsHandler);

void CookingToolsHandler::Describe(Fields& fields) { REQUIRED_FIELDS(cookingTools); }

bool CookingToolsHandler::IfFreeThenCook(Eatable& foodItem) {
    const auto free = std::ranges::find_if(cookingTools, [](const auto& tool) { return tool->IsEmpty(); });
    if (free == cookingTools.end()) return false;
    CookItemOn(foodItem, **free);
    return true;
}

void CookingToolsHandler::CookItemOn(Eatable& eatable, CookingTool& tool) { tool.StartCooking(eatable); }

void CookingToolsHandler::SetCookingTime(float cookTime, float burnTime) {
    for (const Ref<CookingTool>& tool : cookingTools) {
        // The booster is read only during this call, so switching it later changes nothing until
        // the times are set again. The burn time is unaffected.
        tool->cookTime = BoostManager::instance->isInstantCook ? 0 : cookTime;
        tool->burnTime = burnTime;
    }
}

void CookingToolsHandler::SetChildReference() { cookingTools = Object().GetComponentsInChildren<CookingTool>(); }
