#include "economy/upgrades/shop/UpgradeItem.h"
#include "tutorials/map/MapTutorial.h"

/// Leads from a level's popup to the upgrade shop, points at an item there, and leaves the buying to the player. Any
/// tap ends it; one on the item, its price among it, opens the item's upgrade as it would without the lesson.
class UpgradeHintTutorial : public MapTutorial {
protected:
    static constexpr char SERVE_MORE[] = "Upgrade kitchen to cook faster and serve more customers!  ";

    static std::vector<Step> Script(const std::string& prefix, int item, std::string message) {
        return {
            GoToUpgradeShop(prefix + "StepOne").Saying(std::move(message)),
            WaitForScene(prefix + "StepTwo"),
            Hint(prefix + "StepThree", Target::Later([item] { return Target(ShopItem(item)); }),
                 [item] { ShopItem(item)->OnClicked(); }),
        };
    }
};

class UpgradePlateToturial final : public UpgradeHintTutorial {
    void LoadSteps() override {
        steps =
            Script("UpgradePlate", PURI_PLATE, "Upgrade your equipments to cook faster and serve more customers!  ");
    }

    static constexpr int PURI_PLATE = 1;
};

class UpgradeFryerTutorial final : public UpgradeHintTutorial {
    void LoadSteps() override { steps = Script("UpgradeFryer", PURI_FRYER, SERVE_MORE); }

    static constexpr int PURI_FRYER = 2;
};

class UpgradeColaGlassTutorial final : public UpgradeHintTutorial {
    void LoadSteps() override { steps = Script("UpgradeColaGlass", COLA_GLASS, SERVE_MORE); }

    static constexpr int COLA_GLASS = 4;
};

REGISTER_COMPONENTS(UpgradePlateToturial, UpgradeFryerTutorial, UpgradeColaGlassTutorial);
