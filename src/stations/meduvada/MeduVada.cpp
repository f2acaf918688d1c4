#include "stations/meduvada/MeduVada.h"

#include "engine/animation/ParticleEffect.h"
#include "engine/content/Fields.h"
#include "framework/motion/MoveWithCurveOptimized.h"

REGISTER_COMPONENTS(MeduVadaFryer);
REGISTER_COMPONENTS_AS(FoodItem, MeduVada);
// A place on the tray takes the vada at its own size; only the tray's handler takes taps.
REGISTER_COMPONENTS_AS(BatchDish, MeduVadaDish);
REGISTER_DISH_ROW(DishHandler, MeduVadaDishHandler, meduVadaDish, MeduVadaDish);

void MeduVadaFryer::Describe(Fields& fields) {
    BatchDispenser::Describe(fields);
    REQUIRED_FIELDS(meduVadaDishHandler, meduVada, bubbles);
}
