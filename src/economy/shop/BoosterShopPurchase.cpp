/*
 * Adds the offer's own sprites and its kind to the fields that `BoosterOffer` describes.
 */
#include "economy/shop/BoosterShopPurchase.h"

#include "engine/content/Fields.h"

REGISTER_COMPONENTS(BoosterShopPurchase);

void BoosterShopPurchase::Describe(Fields& fields) {
    BoosterOffer::Describe(fields);
    BoosterOfferSprites::Describe(fields);
    REQUIRED_FIELDS(boosterShopItemType);
}
