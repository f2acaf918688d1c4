/*
 * Gives the shared gift screen its reward flights, and passes the screen's closing on to the
 * completion popup, which grants the rewards.
 */
#include "levels/map/gifts/GiftBoxView.h"

#include "engine/content/Fields.h"
#include "engine/input/Input.h"
#include "engine/outside/Outside.h"
#include "framework/roots/MainUI.h"
#include "framework/scenes/UIManager.h"
#include "levels/map/gifts/RestaurantCompletePopup.h"

REGISTER_COMPONENTS(GiftBoxView);

void GiftBoxView::Describe(Fields& fields) {
    GiftReveal::Describe(fields);
    REQUIRED_FIELDS(restaurantCompletePopup, items, itemTrails);
}

void GiftBoxView::Update() {
    if (Outside::Get().developer && Input::KeyWentDown(Key::R)) Reset();
}

std::vector<GiftReveal::Flight> GiftBoxView::Flights() const {
    const auto& itemDestinations = UIManager::instance->mainUI->giftBoxDestinationTransforms;
    std::vector<Flight> flights;
    // Item, trail and destination are matched by slot, so itemTrails must be at least as long as
    // items, or at() throws.
    for (size_t slot = 0; slot < items.size(); ++slot) {
        flights.push_back({items[slot], itemTrails.at(slot), itemDestinations.at(slot)});
    }
    return flights;
}

void GiftBoxView::OnClose() { restaurantCompletePopup->OnGreatJobClick(); }
