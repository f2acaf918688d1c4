/*
 * Shows a segment's key count against the number needed, and switches on the gate's animation when
 * the two are equal.
 */
#include "levels/map/locks/KeyGate.h"

#include <fmt/format.h>

#include "engine/animation/Animator.h"
#include "engine/content/Fields.h"
#include "engine/ui/Text.h"
#include "framework/motion/ItemAnimation.h"

void KeyGate::Describe(Fields& fields) {
    REQUIRED_FIELDS(collectedKeytext, totalKeysToCollect, myAnimation, itemAnimation);
}

void KeyGate::SetKeys(int collectedKeys) {
    keyCollectedInSegment = collectedKeys;
    ShowCount(collectedKeys);
    totalKeysToCollect->text = std::to_string(levelFactor);
    myAnimation->SetEnabled(collectedKeys == levelFactor);
}

void KeyGate::ReceiveKey() {
    itemAnimation->SetEnabled(true);
    // The count was stored by SetKeys, so landing raises the label to it without adding a key.
    ShowCount(keyCollectedInSegment);
}

void KeyGate::ShowCount(int keys) { collectedKeytext->text = fmt::format("{:02}", keys); }
