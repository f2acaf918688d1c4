/*
 * Registers the map components of a region with the fields their content must supply, and refuses
 * layers that are too few or lack drag bounds.
 */
#include "levels/map/RegionLayerData.h"

#include "engine/content/Fields.h"
#include "levels/map/buttons/UpgradeButton.h"
#include "levels/map/regions/NewWorld.h"

REGISTER_COMPONENTS(PathHolder, RegionLayerData);

void PathHolder::Describe(Fields& fields) { REQUIRED_FIELDS(pathPoints); }

void RegionLayerData::Describe(Fields& fields) {
    REQUIRED_FIELDS(layers, minDragX, maxDragX, upgradeButtons, unLockRestaurantImages, pathHolder);
    FIELDS(newWorld);
}

void RegionLayerData::Validate() {
    if (layers.size() < 3) throw ContentError("a map needs three layers at least, with the path on the third");
    // Both lists run parallel to the layers: three layers with two minimums are refused.
    if (minDragX.size() != layers.size() || maxDragX.size() != layers.size()) {
        throw ContentError("every layer needs a minDragX and a maxDragX");
    }
}
