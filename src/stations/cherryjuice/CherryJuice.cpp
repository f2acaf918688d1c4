/*
 * Brews cherry juice in a row of places that share one mixer. Each place's StartEffects asks the
 * juicer to mix for the cook time, and the juicer hides the mixer when that runs out.
 */
#include "stations/cherryjuice/CherryJuice.h"

#include "engine/content/Fields.h"
#include "framework/sound/SoundManager.h"

REGISTER_COMPONENTS(CherryJuiceDish, CherryJuicer);
REGISTER_COMPONENTS_AS(FoodItem, CherryJuice);
REGISTER_DISH_ROW(BrewedDishHandler, CherryJuiceDishHandler, cherryJuiceDish, CherryJuiceDish);

void CherryJuiceDish::Describe(Fields& fields) {
    BrewedDish::Describe(fields);
    REQUIRED_FIELDS(cherryJuicer);
}

BrewingDispenser& CherryJuiceDish::Holder() const { return *cherryJuicer; }

void CherryJuiceDish::ServeOnCherryDish(FoodItem& juice) {
    ServeOnColaDish(juice);
    juice.Object().SetLocalScale(1);
}

void CherryJuiceDish::StartEffects() {
    BrewedDish::StartEffects();
    SoundManager::Instance->PlayPourSodaSFX();
    cherryJuicer->ShowMixingEffect(cherryJuicer->cookTime);
}

void CherryJuicer::Describe(Fields& fields) {
    BrewingDispenser::Describe(fields);
    REQUIRED_FIELDS(cherryJuiceDishHandler, mix);
}

void CherryJuicer::ShowMixingEffect(float time) {
    // Cancels the pending hide. With a cook time of 5 seconds and brews begun at 0 and 3, the
    // mixer stops at 8, not at 5.
    MixFX.Stop();
    mix->SetActive(true);
    MixFX = After(time, [this] { mix->SetActive(false); });
}
