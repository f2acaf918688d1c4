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

Ref<UpgradeItem> MapTutorial::ShopItem(int position) {
    return UpgradeUI::Current().shopView->upgradeItems.at(position);
}

void MapTutorial::HoldMapAt(int levelIndex) {
    LevelSelectionView::Current().BringIntoView(levelIndex);
    MainUI::SetMapScrolling(false);
}

Step MapTutorial::OpenLevel(std::string name, int levelIndex) {
    const Ref<LevelButtonNew> levelButton = LevelSelectionView::Current().levelButtons.at(levelIndex);
    return Tap(std::move(name), levelButton, [levelButton] {
        // First, as the popup holds the map from here on.
        MainUI::SetMapScrolling(true);
        levelButton->OnLevelButtonClicked();
    });
}

Step MapTutorial::PressPlay(std::string name) {
    return Tap(std::move(name), Target::PartOf(LevelPopup(), "Play"), [] { LevelPopup().OnPlayButtonClicked(); });
}

Step MapTutorial::GoToUpgradeShop(std::string name) {
    return Tap(std::move(name), Target::PartOf(LevelPopup(), "Kitchen"), [] { LevelPopup().UpgradeClicked(); });
}
