/*
 * Keeps the four pictures of one upgrade level and puts one at a time on the sprite renderer.
 * `SetUpgradeSprites` only picks them from the lists, so a new level becomes visible when one of
 * the other setters runs next.
 */
#include "play/kitchen/Eatable.h"

#include "economy/upgrades/UpgradeData.h"
#include "engine/content/Fields.h"
#include "engine/draw/SpriteRenderer.h"

void Eatable::Describe(Fields& fields) {
    REQUIRED_FIELDS(spriteRenderer, name, upgradeData);
    FIELDS(itemCost, upgradeIndex);
    FIELDS(plateSprite, cookingSprite, onCookedSprite, burntSprite);
    REQUIRED_FIELDS(plateSprites, cookingSprites, onCookedSprites, burntSprites);
}

// All four lists must reach `index`: with three levels it runs from 0 to 2, and `at` throws on 3.
void Eatable::SetUpgradeSprites(int index) {
    upgradeIndex = index;
    plateSprite = plateSprites.at(index);
    cookingSprite = cookingSprites.at(index);
    onCookedSprite = onCookedSprites.at(index);
    burntSprite = burntSprites.at(index);
}

void Eatable::SetCookingSprite() { spriteRenderer->sprite = cookingSprite; }

void Eatable::SetOnCookedSprite() { spriteRenderer->sprite = onCookedSprite; }

void Eatable::SetBurntSprite() { spriteRenderer->sprite = burntSprite; }

void Eatable::SetOnPlateSprite() { spriteRenderer->sprite = plateSprite; }
