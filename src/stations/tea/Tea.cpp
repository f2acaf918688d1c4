/*
 * Describes the tea places and their dispenser, and lets a tap on a cup serve it if it can be
 * served. The brewing itself is left to the base classes, which reach the dispenser through
 * `Holder`.
 */
#include "stations/tea/Tea.h"

#include "engine/animation/ParticleEffect.h"
#include "engine/content/Fields.h"

REGISTER_COMPONENTS(TeaDish, TeaDispenser);
REGISTER_COMPONENTS_AS(FoodItem, Tea);
REGISTER_DISH_ROW(BrewedDishHandler, TeaDishHandler, teaDishes, TeaDish);

void TeaDish::Describe(Fields& fields) {
    BrewedDish::Describe(fields);
    REQUIRED_FIELDS(teaDispenser, teaSmoke);
}

BrewingDispenser& TeaDish::Holder() const { return *teaDispenser; }

void TeaDish::OnClicked() {
    if (CanServe()) OnServedSuccessfully();
}

void TeaDish::StopEffects() {
    Pulse();
    BrewedDish::StopEffects();
}

void TeaDispenser::Describe(Fields& fields) {
    BrewingDispenser::Describe(fields);
    REQUIRED_FIELDS(teaDishes);
}
