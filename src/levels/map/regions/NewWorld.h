#pragma once

#include "levels/map/buttons/MapButton.h"

class Animator;

/// The signpost to the next region, which opens with every key and the last gift of the present one.
class NewWorld final : public MapButton {
public:
    int nextRegionIndex = 1;
    /// Plays once every key is won.
    Ref<Animator> myAnimation;

    /// The button stands only if its region is in the tables.
    void SetDataOnWordButton();
    void OnWorldButtonClcik();
    void JumpToNewWorld();
    /// Opens the next region's progress record, unless it has one.
    void SetData() const;
    void Describe(Fields& fields) override;

protected:
    void OnEnable() override;
    void OnTap() override { OnWorldButtonClcik(); }

private:
    int requiredKeysForPresentRegion = 0;
    int totalCollectedKeysOfPresentRegion = 0;
    /// It has opened the last gift, and goes on when that is granted.
    bool awaitsGift = false;
};
