/*
 * Going back and picking a card both end in MapProgress::SwitchToRegion, with the region already
 * selected or with the card's own index.
 */
#include "levels/map/regions/RegionsUI.h"

#include "engine/animation/Animator.h"
#include "engine/content/Fields.h"
#include "levels/map/MapProgress.h"

REGISTER_COMPONENTS(RegionsUI, RegionButton);

void RegionsUI::Describe(Fields& fields) {
    BaseView::Describe(fields);
    REQUIRED_FIELDS(buttonHolder);
    OPERATION(OnBack);
}

void RegionsUI::OnBack() { MapProgress::SwitchToRegion(MapProgress::RegionIndex()); }

void RegionButton::Describe(Fields& fields) {
    REQUIRED_FIELDS(regionIndex, lockedFace, currentMarker, refusal);
    OPERATION(OnRegionButtonClick);
}

void RegionButton::Start() {
    // Both faces are set once, at the start, while a click asks IsOpen afresh.
    lockedFace->SetActive(!IsOpen());
    currentMarker->SetActive(regionIndex == MapProgress::RegionIndex());
}

// Regions open in index order: with an open count of 2, indexes 0 and 1 are open and 2 is locked.
bool RegionButton::IsOpen() const { return regionIndex < MapProgress::OpenRegionCount(); }

void RegionButton::OnRegionButtonClick() {
    if (!IsOpen()) return refusal->Play("Refuse");
    MapProgress::SwitchToRegion(regionIndex);
}
