/*
 * Adds to, hands out or throws away a dish on behalf of its holder. `Take` and `Give` make their
 * sound only on success, and clearing the holder's own reference is left to the holder.
 */
#include "play/kitchen/PlatedDish.h"

#include "framework/sound/SoundManager.h"
#include "play/customers/CustomersManager.h"
#include "play/kitchen/FoodItem.h"
#include "play/kitchen/Ingredient.h"
#include "play/shift/GamePlayManager.h"

namespace PlatedDish {

bool Take(FoodItem* dish, Ingredient& item) {
    // A yes from `CanAddIngredient` means that the item is already attached.
    if (!dish || !dish->CanAddIngredient(item)) return false;
    SoundManager::Instance->PlayIngredientOneSFX();
    item.SetOnPlateSprite();
    dish->PlaySqueezeAnimation();
    return true;
}

bool Give(FoodItem* dish) {
    if (!CustomersManager::instance || !CustomersManager::instance->CanGiveFoodItem(dish)) return false;
    SoundManager::Instance->PlayGive2Customer();
    return true;
}

void Throw(FoodItem& dish) {
    SoundManager::Instance->PlayDustBinSFX();
    dish.DeSpawnSelf();
    GamePlayManager::instance->OnThrowedToDustBin(&dish.Object());
}

}  // namespace PlatedDish
