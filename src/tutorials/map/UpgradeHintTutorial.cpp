#include "economy/upgrades/shop/UpgradeItem.h"
#include "tutorials/map/MapTutorial.h"

/// Leads from a level's popup to the upgrade shop, points at an item there, and leaves the buying to the player.
class UpgradeHintTutorial : public MapTutorial {
protected:
    static constexpr char SERVE_MORE[] = "Upgrade kitchen to cook faster and serve more customers!  ";

    static std::vector<Step> Script(const std::string& prefix, int shopPosition, std::string message) {
        return {
            GoToUpgradeShop(prefix + "StepOne").Saying(std::move(message)),
            WaitForScene(prefix + "StepTwo"),
            Hint(prefix + "StepThree", Target::Later([shopPosition] { return ShopItem(shopPosition); })),
        };
    }
};

class UpgradePlateToturial final : public UpgradeHintTutorial {
    void LoadSteps() override {
        steps = Script("UpgradePlate", 1, "Upgrade your equipments to cook faster and serve more customers!  ");
    }
};

class UpgradeFryerTutorial final : public UpgradeHintTutorial {
    void LoadSteps() override { steps = Script("UpgradeFryer", 2, SERVE_MORE); }
};

class UpgradeColaGlassTutorial final : public UpgradeHintTutorial {
    void LoadSteps() override { steps = Script("UpgradeColaGlass", 4, SERVE_MORE); }
};

REGISTER_COMPONENTS(UpgradePlateToturial, UpgradeFryerTutorial, UpgradeColaGlassTutorial);
