/*
 * Moves a filling from its container over a tool into a dish. A tap offers a pooled filling to the
 * tools, and one that finds no free tool despawns itself; HandOn offers the tool's filling to the
 * dishes.
 */
#include "stations/assembled/Filling.h"

#include "engine/content/Fields.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/scene/Templates.h"
#include "framework/tint/ColorLerpWithMainParent.h"
#include "play/kitchen/CookingToolFX.h"
#include "play/kitchen/CookingToolsHandler.h"
#include "play/kitchen/ServingPlateHandler.h"

void Filling::Describe(Fields& fields) {
    Ingredient::Describe(fields);
    REQUIRED_FIELDS(burnEffect);
}

void FillingContainer::HandleReferences() { cookingToolHandler = Partner().GetComponent<CookingToolsHandler>(); }

void FillingContainer::OnClickAction() {
    const Ref<Eatable> filling = Pool::Spawn(eatableTemplate);
    if (!cookingToolHandler->IfFreeThenCook(*filling)) filling->DeSpawnSelf();
}

// The tool's item must be an Ingredient. The effect plays only once a dish has accepted it.
bool FillingCookingTool::HandOn() {
    if (!servingPlateHandler->AddIngredient(*currentFoodItem.As<Ingredient>())) return false;
    toolFX->OnIngredientAdded();
    return true;
}
