#pragma once

#include "tutorials/Tutorial.h"

class LevelPopUpView;
class MainUI;
class UpgradeItem;

/// A lesson that starts on the map, with the steps that several of them share.
class MapTutorial : public Tutorial {
protected:
    static MainUI& Map();
    static LevelPopUpView& LevelPopup();
    /// Only while the upgrade shop is loaded.
    static Ref<UpgradeItem> ShopItem(int position);

    /// Brings a level into view and holds the map still, until that level's popup is opened.
    static void HoldMapAt(int levelIndex);
    static Step OpenLevel(std::string name, int levelIndex);
    /// Of the level popup.
    static Step PressPlay(std::string name);
    /// Presses the level popup's kitchen button. The upgrade shop then loads.
    static Step GoToUpgradeShop(std::string name);

    static Target GetKeyPosition();

private:
    static Target GetLevelButtonPosition(int levelIndex);
    static Target GetPlayButtonPosition();
    static Target GetUpgradeButtonPos();
    /// Only while the player can afford an upgrade.
    static Target GetUpgradeHintPos();
    static void OnLevelButtonClick(int levelIndex);
    static void OnPlayButtonClick();
    static void OnUpgradeButtonClicked();
};
