/*
 * Shows a level's picture with exactly one of three looks active: 0 or less is owned, 1 is on
 * offer, 2 or more comes later.
 */
#include "economy/upgrades/shop/UpgradeStep.h"

#include "engine/content/Fields.h"
#include "engine/ui/Image.h"

REGISTER_COMPONENTS(UpgradeStep);

void UpgradeStep::Describe(Fields& fields) { REQUIRED_FIELDS(picture, ownedLook, offeredLook, laterLook); }

void UpgradeStep::Show(const Sprite& sprite, int levelsAhead) {
    picture->sprite = sprite;
    ownedLook->SetActive(levelsAhead < 1);
    offeredLook->SetActive(levelsAhead == 1);
    laterLook->SetActive(levelsAhead > 1);
}
