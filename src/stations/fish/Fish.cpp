#include "stations/fish/Fish.h"

#include "engine/content/Fields.h"
#include "framework/motion/MoveWithCurveOptimized.h"
#include "stations/cues/CueFX.h"
#include "stations/standard/PlateHidingServingPlate.h"
#include "stations/standard/RawFoodContainer.h"
#include "stations/standard/StandardCookingTool.h"

// A masala fish fried on a tawa, under its raw picture, which fades as it fries.
REGISTER_COMPONENTS_AS(FadingDish, Fish);
REGISTER_COMPONENTS_AS(RawFoodContainer, FishContainer, PrawnsContainer);
REGISTER_COMPONENTS_AS(StandardCookingTool, FishPan, PrawnsFryer);
// Their smoke, bubbles and the food's own parts are cues of their content.
REGISTER_COMPONENTS_AS(CueFX, FishPanFx, PrawnsFryerFx);
REGISTER_COMPONENTS_AS(PlateHidingServingPlate, FishCurryServingPlate, PrawnsServingPlate);
REGISTER_COMPONENTS(Prawns);

void Prawns::Describe(Fields& fields) {
    StandardDish::Describe(fields);
    REQUIRED_FIELDS(moveWithCurve);
}
