/*
 * Fills the key popups with a count, a total and a picture, and carries out the button the player
 * presses. Each button first claims the popup's single choice, then hands over to the open level
 * selection view.
 */
#include "levels/map/locks/KeyPanels.h"

#include "engine/content/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/profile/PlayerData.h"
#include "levels/LevelManager.h"
#include "levels/map/LevelSelectionView.h"
#include "levels/map/MapProgress.h"

REGISTER_COMPONENTS(FindPanel, OpenPanel, WorldButtonPopup);

void KeyPanel::Describe(Fields& fields) {
    MapPopup::Describe(fields);
    REQUIRED_FIELDS(collectKeysText, totalKeysToCollect, picture, pictures);
}

void KeyPanel::SetDataOnRestaurantClick(int keys, int totalKeys, const Sprite& restaurantUnlockSprite) {
    collectKeysText->text = std::to_string(keys);
    totalKeysToCollect->text = std::to_string(totalKeys);
    picture->sprite = restaurantUnlockSprite;
    // Shown last, so the popup appears with its new texts and picture.
    ShowView();
}

void FindPanel::Describe(Fields& fields) {
    KeyPanel::Describe(fields);
    OPERATION(OnFindButtonClick);
}

void FindPanel::OnFindButtonClick() {
    if (CloseByChoice()) LevelSelectionView::Current().OnFindClick();
}

void OpenPanel::Describe(Fields& fields) {
    KeyPanel::Describe(fields);
    OPERATION(OnOpenClick);
}

void OpenPanel::OnOpenClick() {
    // A second tap stops here; otherwise it would raise the open segment count twice.
    if (!CloseByChoice()) return;
    // Progress is stored before the view sets its level data again, with cr passed on unchanged.
    LevelManager::instance->SetRegionProgressData(MapProgress::Progress().os + 1, MapProgress::Progress().cr);
    LevelSelectionView::Current().SetLevelDataOnOpenClick();
}

void WorldButtonPopup::Describe(Fields& fields) {
    KeyPanel::Describe(fields);
    OPERATION(OnFindClick);
}

void WorldButtonPopup::OnFindClick() {
    if (CloseByChoice()) LevelSelectionView::Current().OnFindClick();
}
