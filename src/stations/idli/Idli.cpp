#include "stations/idli/Idli.h"

REGISTER_COMPONENTS(Idli);
REGISTER_COMPONENTS_AS(RawFoodContainer, IdliBatterContainer);
REGISTER_COMPONENTS_AS(StandardCookingTool, IdliMaker);
REGISTER_COMPONENTS_AS(PlateHidingServingPlate, IdliPlate);
// The steamer's door, lamps, glow and steam: an oven's, with cues of its own in its content.
REGISTER_COMPONENTS_AS(OvenFx, IdliCookingToolFx);
