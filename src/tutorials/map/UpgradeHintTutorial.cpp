#include "economy/upgrades/shop/UpgradeItem.h"
#include "tutorials/map/MapTutorial.h"

/// Leads from a level's popup to the upgrade shop, points at an item there, and leaves the buying to the player.
class UpgradeHintTutorial : public MapTutorial {
protected:
    static constexpr char SERVE_MORE[] = "Upgrade kitchen to cook faster and serve more customers!  ";

    static std::vector<Step> Script(const std::string& prefix, Target (*findItem)(), std::string message) {
        return {
            GoToUpgradeShop(prefix + "StepOne").Saying(std::move(message)),
            WaitForScene(prefix + "StepTwo"),
            Hint(prefix + "StepThree", Target::Later(findItem)),
        };
    }
};

class UpgradePlateToturial final : public UpgradeHintTutorial {
    void LoadSteps() override {
        steps = Script("UpgradePlate", GetPuriPlatePos,
                       "Upgrade your equipments to cook faster and serve more customers!  ");
    }

    static Target GetPuriPlatePos() { return ShopItem(1); }
};

class UpgradeFryerTutorial final : public UpgradeHintTutorial {
    void LoadSteps() override { steps = Script("UpgradeFryer", GetPuriFryer, SERVE_MORE); }

    static Target GetPuriFryer() { return ShopItem(2); }
};

class UpgradeColaGlassTutorial final : public UpgradeHintTutorial {
    void LoadSteps() override { steps = Script("UpgradeColaGlass", GetColaGlassPosition, SERVE_MORE); }

    static Target GetColaGlassPosition() { return ShopItem(4); }
};

REGISTER_COMPONENTS(UpgradePlateToturial, UpgradeFryerTutorial, UpgradeColaGlassTutorial);
