#include "levels/map/locks/LockButton.h"

#include "engine/content/Fields.h"
#include "levels/data/RegionData.h"
#include "levels/map/locks/KeyPanels.h"
#include "levels/map/locks/LockButtonPopUp.h"
#include "services/ads/AdsControl.h"

REGISTER_COMPONENTS(LockButton);

void LockButton::OnLockButtonClick() {
    LockButtonPopUp& panels = LockButtonPopUp::Current();
    if (keyCollectedInSegment != LEVELS_PER_SEGMENT) {
        return panels.findPanel->SetData(keyCollectedInSegment, LEVELS_PER_SEGMENT, KeyPanel::LOCK_PICTURE);
    }
    panels.openPanel->SetData(keyCollectedInSegment, LEVELS_PER_SEGMENT, KeyPanel::LOCK_PICTURE);
    AdsControl::instance->ShowAdsInter();
}
