#include "stations/jalebi/Jalebi.h"

#include "engine/content/Fields.h"
#include "stations/jalebi/JalebiEffects.h"

REGISTER_COMPONENTS(Jalebi, JalebiDish, JalebiMaker);
REGISTER_DISH_ROW(DishHandler, JalebiDishHandler, jalebiDishes, JalebiDish);

void JalebiMaker::Describe(Fields& fields) {
    Dispenser::Describe(fields);
    REQUIRED_FIELDS(jalebiDishHandler, jalebiCookingToolFx);
}

void JalebiMaker::StartEffects() { jalebiCookingToolFx->SetJalebi(true, cookTime); }

void JalebiMaker::StopEffects() { jalebiCookingToolFx->SetJalebi(false, 0); }
