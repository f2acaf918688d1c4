/*
 * Declares the gift screen that pairs its rewards with trails and reports its closing to the
 * completion popup.
 */
#pragma once

#include <vector>

#include "levels/map/gifts/GiftReveal.h"

class RestaurantCompletePopup;

/// Opens the gift for a completed restaurant.
class GiftBoxView final : public GiftReveal {
public:
    Ref<RestaurantCompletePopup> restaurantCompletePopup;
    std::vector<Ref<SceneObject>> items;
    // In the order of items: trail 2 is switched on for item 2.
    std::vector<Ref<SceneObject>> itemTrails;

    void OnClose() override;
    void Describe(Fields& fields) override;

protected:
    void Update() override;

private:
    std::vector<Flight> Flights() const override;
};
