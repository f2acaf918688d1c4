/*
 * A tap on a container spawns one ingredient from its template and offers it to the serving
 * plates; if no dish takes it, it is despawned at once.
 */
#include "stations/toppings/ToppingContainer.h"

#include "engine/scene/Templates.h"
#include "play/kitchen/Ingredient.h"
#include "play/kitchen/ServingPlateHandler.h"

void ToppingContainer::HandleReferences() { servingPlateHandler = Partner().GetComponent<ServingPlateHandler>(); }

void ToppingContainer::OnClickAction() {
    const Ref<Ingredient> ingredient = Pool::Spawn(eatableTemplate.As<Ingredient>());
    if (!Offer(*ingredient)) ingredient->DeSpawnSelf();
}

bool ToppingContainer::Offer(Ingredient& ingredient) { return servingPlateHandler->AddIngredient(ingredient); }
