#include "stations/standard/RawFoodContainer.h"

#include "play/kitchen/CookingToolsHandler.h"
#include "play/kitchen/FoodItem.h"

void RawFoodContainer::HandleReferences() { cookingToolHandler = Partner().GetComponent<CookingToolsHandler>(); }

void RawFoodContainer::OnClickAction() {
    const Ref<FoodItem> dish = TakeDish();
    // The dish is taken before a tool is known to be free, so a refused one must be despawned
    // here.
    if (!cookingToolHandler->IfFreeThenCook(*dish)) dish->DeSpawnSelf();
}
