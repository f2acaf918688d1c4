/*
 * Answers a tap on the lock with the find panel while keys are missing, or the open panel once the
 * count is full.
 */
#include "levels/map/locks/LockButton.h"

#include "engine/content/Fields.h"
#include "levels/map/locks/KeyPanels.h"
#include "levels/map/locks/LockButtonPopUp.h"
#include "services/ads/AdsControl.h"

REGISTER_COMPONENTS(LockButton);

void LockButton::OnLockButtonClick() {
    LockButtonPopUp& panels = LockButtonPopUp::Current();
    if (keyCollectedInSegment != levelFactor) {
        return panels.findPanel->SetData(keyCollectedInSegment, levelFactor, KeyPanel::LOCK_PICTURE);
    }
    panels.openPanel->SetData(keyCollectedInSegment, levelFactor, KeyPanel::LOCK_PICTURE);
    // Reached just for a full lock, after its panel has been filled.
    AdsControl::instance->ShowAdsInter();
}
