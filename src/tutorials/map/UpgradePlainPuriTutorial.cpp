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
        if (player.SecondaryCurrency() < LEAST_COINS) player.SetSecondaryCurrency(LEAST_COINS);
    }

    void LoadSteps() override {
        const Target container = Target::Later([] { return ShopItem(PURI_CONTAINER); });
        const Target gain = Target::Later([] { return Target::PartOf(Offer(), "Steps").With(Offer().coinsUpgrade); });
        const Target upgradeButton = Target::Later([] { return Offer().upgradeButton; });
        const Target backButton = Target::Later([] { return UpgradeUI::Current().backButton; });

        steps = {
            GoToUpgradeShop("UpgradePlainPuriStepOne").Saying("Upgrade kitchen to cook faster"),
            WaitForScene("UpgradePlainPuriStepTwo"),
            Tap("UpgradePlainPuriStepThree", container, [] { ShopItem(PURI_CONTAINER)->OnClicked(); })
                .Saying("Tap to Upgrade the container! "),
            Tap("UpgradePlainPuriSTepFour", upgradeButton, [] { Offer().OnUpgrade(); }).Highlighting(gain),
            Pause("UpgradePlainPuriStepFive"),
            Pause("UpgradePlainPriStepSix", 1).Undimmed(),
            Tap("UpgradePlainPuriStepSeven", backButton, [] { UpgradeUI::Current().OnBackButton(); })
                .WithArrow(Direction::RIGHT),
            Pause("UpgradePlainPuriStepEight"),
        };
    }

private:
    static constexpr int LEAST_COINS = 400;
    static constexpr int PURI_CONTAINER = 0;

    static ShopUpgradePopUp& Offer() { return *UpgradeUI::Current().shopUpgradePopup; }
};

REGISTER_COMPONENTS(UpgradePlainPuriTutorial);
