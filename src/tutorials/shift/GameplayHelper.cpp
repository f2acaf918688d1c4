/*
 * Picks the stations out of the loader by fixed slot numbers and keeps references to them for
 * others to use.
 */
#include "tutorials/shift/GameplayHelper.h"

#include "levels/assembly/MainLoader.h"
#include "play/kitchen/CookingToolsHandler.h"
#include "play/kitchen/ServingPlateHandler.h"
#include "stations/cola/Cola.h"
#include "stations/standard/RawFoodContainer.h"
#include "stations/toppings/ToppingContainer.h"

REGISTER_COMPONENTS(GameplayHelper);

void GameplayHelper::HandleReferences(const MainLoader& loader) {
    seringPlateHelper = loader.InSlot<ServingPlateHandler>(6);
    cookingToolHandler = loader.InSlot<CookingToolsHandler>(5);
    puriContainer = loader.InSlot<RawFoodContainer>(4);
    colaDispenser = loader.InSlot<ColaDispenser>(1);
    // Slots 0, 2 and 7 may be empty and are tested first. A skipped slot leaves its reference as
    // it was.
    if (loader.loaders.at(0)) curdContainer = loader.InSlot<ToppingContainer>(0);
    if (loader.loaders.at(2)) onionContainer = loader.InSlot<ToppingContainer>(2);
    if (loader.loaders.at(7)) spicyWater = loader.InSlot<ToppingContainer>(7);
}
