/*
 * Switches the map back to the region set in its data, with no check of keys or gifts.
 */
#include "levels/map/regions/PreviousWorld.h"

#include "engine/content/Fields.h"
#include "levels/map/MapProgress.h"

REGISTER_COMPONENTS(PreviousWorld);

void PreviousWorld::Describe(Fields& fields) { REQUIRED_FIELDS(previosRegionIndex); }

void PreviousWorld::OnWorldButtonClcik() const { MapProgress::SwitchToRegion(previosRegionIndex); }
