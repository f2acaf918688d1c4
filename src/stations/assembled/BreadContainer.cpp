/*
 * A tap takes a dish from the container and offers it to the plates; a refused dish despawns
 * itself.
 */
#include "stations/assembled/BreadContainer.h"

#include "play/kitchen/FoodItem.h"
#include "play/kitchen/ServingPlateHandler.h"

void BreadContainer::HandleReferences() { servingPlateHandler = Partner().GetComponent<ServingPlateHandler>(); }

void BreadContainer::OnClickAction() {
    const Ref<FoodItem> dish = TakeDish();
    if (!servingPlateHandler->IfFreeThenPlaceOnPlate(*dish)) dish->DeSpawnSelf();
}
