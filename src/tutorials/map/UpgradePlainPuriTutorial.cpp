/*
 * Takes the player into the upgrade shop, has an upgrade bought there and leads back out. The
 * steps are built before the shop is loaded, so targets inside it are wrapped in Target::Later,
 * and WaitForScene stands ahead of the first of them. The click actions look the shop up at the
 * tap.
 */
#include "economy/upgrades/shop/ShopUpgradePopUp.h"
#include "economy/upgrades/shop/UpgradeItem.h"
#include "economy/upgrades/shop/UpgradeItemPanel.h"
#include "economy/upgrades/shop/UpgradeUI.h"
#include "framework/profile/PlayerManager.h"
#include "tutorials/map/MapTutorial.h"

/// The first upgrade: from the popup of level 3 to the shop, where it buys a better puri container, and back.
class UpgradePlainPuriTutorial final : public MapTutorial {
public:
    void SetRequiredReferences() override {
        PlayerManager& player = *PlayerManager::instance;
        // Raises the balance to a floor and adds nothing beyond it: 150 becomes 400, while 400 or
        // 900 stays as it is.
        if (player.SecondaryCurrency() < LEAST_COINS) player.SetSecondaryCurrency(LEAST_COINS);
    }

    void LoadSteps() override {
        // The getters given to Target::Later are passed uncalled. Calling one here would ask for
        // UpgradeUI::Current() before the shop is there.
        steps = {
            GoToUpgradeShop("UpgradePlainPuriStepOne").Saying("Upgrade kitchen to cook faster"),
            WaitForScene("UpgradePlainPuriStepTwo"),
            Tap("UpgradePlainPuriStepThree", Target::Later(GetrawPuriPosition), OnRawPuriClicked)
                .Saying("Tap to Upgrade the container! "),
            Tap("UpgradePlainPuriSTepFour", Target::Later(GetShopUpgradeButtonPos),
                OnUpgradeButtenOfShopUpgradePopupClick)
                .Highlighting(Target::Later(GetShopUpgradePopUpPos)),
            Pause("UpgradePlainPuriStepFive"),
            Pause("UpgradePlainPriStepSix", 1).Undimmed(),
            Tap("UpgradePlainPuriStepSeven", Target::Later(GetBackButtonPos), OnBackButtonClick)
                .WithArrow(Direction::RIGHT),
            Pause("UpgradePlainPuriStepEight"),
        };
    }

private:
    static constexpr int LEAST_COINS = 400;
    // A position in the shop's upgradeItems, so the puri container must stay first in that list.
    static constexpr int PURI_CONTAINER = 0;

    // Needs the shop to be loaded, so it may be used from late targets and click actions but not
    // while the steps are built.
    static ShopUpgradePopUp& Offer() { return *UpgradeUI::Current().shopUpgradePopup; }

    static Target GetrawPuriPosition() { return ShopItem(PURI_CONTAINER); }
    /// The part of the offer that says what is gained.
    static Target GetShopUpgradePopUpPos() { return Target::PartOf(Offer(), "Steps").With(Offer().coinsUpgrade); }
    static Target GetShopUpgradeButtonPos() { return Offer().upgradeButton; }
    static Target GetBackButtonPos() { return UpgradeUI::Current().backButton; }

    static void OnRawPuriClicked() { ShopItem(PURI_CONTAINER)->OnClicked(); }
    static void OnUpgradeButtenOfShopUpgradePopupClick() { Offer().OnUpgrade(); }
    static void OnBackButtonClick() { UpgradeUI::Current().OnBackButton(); }
};

REGISTER_COMPONENTS(UpgradePlainPuriTutorial);
