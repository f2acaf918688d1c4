/*
 * Gives map lessons their way to the map, the level popup and the shop, and the steps that press
 * buttons there. Objects are looked up at each call and not stored: a step's target as the step is
 * built, its click action at the tap. HoldMapAt stops the scrolling, and the tap made by OpenLevel
 * lets it go again.
 */
#include "tutorials/map/MapTutorial.h"

#include "economy/upgrades/shop/ShopView.h"
#include "economy/upgrades/shop/UpgradeItem.h"
#include "economy/upgrades/shop/UpgradeUI.h"
#include "framework/roots/MainUI.h"
#include "framework/scenes/UIManager.h"
#include "levels/map/LevelSelectionView.h"
#include "levels/map/buttons/LevelButtonNew.h"
#include "levels/map/popups/LevelPopUpView.h"

MainUI& MapTutorial::Map() { return *UIManager::instance->mainUI; }

LevelPopUpView& MapTutorial::LevelPopup() { return *Map().levelPopUpView; }

// Counts from 0. Steps are built before the shop loads, so a step should reach this through
// Target::Later or from its click action.
Ref<UpgradeItem> MapTutorial::ShopItem(int position) {
    return UpgradeUI::Current().shopView->upgradeItems.at(position);
}

// The index counts from 0, so level 6 is 5.
void MapTutorial::HoldMapAt(int levelIndex) {
    LevelSelectionView::Current().BringIntoView(levelIndex);
    MainUI::SetMapScrolling(false);
}

Step MapTutorial::OpenLevel(std::string name, int levelIndex) {
    // The index is captured by value, as the action runs after this call has returned.
    return Tap(std::move(name), GetLevelButtonPosition(levelIndex), [levelIndex] { OnLevelButtonClick(levelIndex); });
}

Step MapTutorial::PressPlay(std::string name) {
    return Tap(std::move(name), GetPlayButtonPosition(), OnPlayButtonClick);
}

Step MapTutorial::GoToUpgradeShop(std::string name) {
    // The popup's own word that an upgrade can be bought stays in view beside the message.
    return Tap(std::move(name), GetUpgradeButtonPos(), OnUpgradeButtonClicked).Highlighting(GetUpgradeHintPos());
}

Target MapTutorial::GetKeyPosition() { return LevelPopup().key; }
// Found by its name inside the popup, so renaming that part means changing the text here.
Target MapTutorial::GetPlayButtonPosition() { return Target::PartOf(LevelPopup(), "Play"); }
Target MapTutorial::GetUpgradeButtonPos() { return Target::PartOf(LevelPopup(), "Kitchen"); }
Target MapTutorial::GetUpgradeHintPos() { return Target::PartOf(LevelPopup(), "Hint/Bubble/Words"); }

Target MapTutorial::GetLevelButtonPosition(int levelIndex) {
    return LevelSelectionView::Current().levelButtons.at(levelIndex);
}

void MapTutorial::OnLevelButtonClick(int levelIndex) {
    // First, as the popup holds the map from here on.
    MainUI::SetMapScrolling(true);
    LevelSelectionView::Current().levelButtons.at(levelIndex)->OnLevelButtonClicked();
}

void MapTutorial::OnPlayButtonClick() { LevelPopup().OnPlayButtonClicked(); }
void MapTutorial::OnUpgradeButtonClicked() { LevelPopup().UpgradeClicked(); }
