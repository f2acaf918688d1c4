/*
 * Shows the number of a finished level and, on request, closes and asks the level selection view
 * to find a job.
 */
#include "levels/map/popups/NoJobAvailablePopUp.h"

#include "engine/content/Fields.h"
#include "engine/ui/Text.h"
#include "levels/map/LevelSelectionView.h"
#include "levels/map/MapProgress.h"

REGISTER_COMPONENTS(NoJobAvailablePopUp);

void NoJobAvailablePopUp::Describe(Fields& fields) {
    MapPopup::Describe(fields);
    REQUIRED_FIELDS(levelNumber, levelSelectionView);
    OPERATION(OnJobFindClick);
}

void NoJobAvailablePopUp::SetLevelNumberText(int levelnumber) {
    // The index is kept for the button, because the label shows a converted number.
    levelIndex = levelnumber;
    levelNumber->text = std::to_string(MapProgress::LevelNumber(levelIndex));
}

void NoJobAvailablePopUp::OnJobFindClick() {
    if (CloseByChoice()) levelSelectionView->OnJobFindClick(levelIndex);
}
