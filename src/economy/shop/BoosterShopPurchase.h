#pragma once

#include "economy/shop/BoosterOffer.h"

/// An offer that stands alone: its kind and its sprites are its own fields, and its price is written in its template.
class BoosterShopPurchase final : public BoosterOffer, public BoosterOfferSprites {
public:
    void SetLockView() {}

    void Describe(Fields& fields) override;

protected:
    const BoosterOfferSprites& Sprites() const override { return *this; }
};
