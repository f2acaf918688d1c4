#pragma once

#include "levels/data/RegionData.h"
#include "levels/map/buttons/MapButton.h"

class Animator;
class ItemAnimation;
class Text;

/// What stands at the end of the open levels and counts the keys of their last segment: a lock or a gift box.
class KeyGate : public MapButton {
public:
    /// The keys that it takes.
    static constexpr int levelFactor = LEVELS_PER_SEGMENT;

    Ref<Text> collectedKeytext;
    Ref<Text> totalKeysToCollect;
    /// Plays once every key is in.
    Ref<Animator> myAnimation;
    /// The pop when a key lands.
    Ref<ItemAnimation> itemAnimation;
    int keyCollectedInSegment = 0;

    /// Shows one key less, until the one that is on its way has landed.
    void SetKeyText() { ShowCount(keyCollectedInSegment - 1); }
    void ReceiveKey();
    void Describe(Fields& fields) override;

protected:
    void SetKeys(int collectedKeys);

private:
    void ShowCount(int keys);
};
