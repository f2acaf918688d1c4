#pragma once

#include "levels/map/popups/MapPopup.h"

class LevelSelectionView;
class Text;

/// Answers a tap on a level whose shifts are all won, and offers to find an extra shift.
class NoJobAvailablePopUp final : public MapPopup {
public:
    Ref<Text> levelNumber;
    Ref<LevelSelectionView> levelSelectionView;
    int levelIndex = 0;

    void SetLevelNumberText(int levelnumber);
    void OnJobFindClick();
    void Describe(Fields& fields) override;
};
