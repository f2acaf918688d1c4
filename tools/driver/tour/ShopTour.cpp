// Everything that sells or gives away.

#include "driver/tour/Tour.h"
#include "driver/tour/Tourist.h"
#include "framework/scenes/SceneHandler.h"
#include "levels/LevelManager.h"

namespace {

// The steps build on one another. The player starts with 60 gems and buys a booster first, so that
// the next purchase shows the want of gems; the gem pack comes only after that sight, since a
// fuller purse could hide it.
void Shop(Tourist& game) {
    game.EnterMap({.level = 24, .knowsEverything = true, .gems = 60});
    game.Open("HUD/Shop", "boosters");
    game.Open("Instant Cook/Info", "booster-explained");
    game.Choose("OK");
    game.Open("Instant Cook/Get", "booster-bought");
    game.Wait(3);
    game.Open("Soft Cone/Get", "too-few-gems");
    game.Choose("OK");
    game.Open("Gems Tab", "gems");
    game.Open("Gem Pack 2/Get", "test-purchase");
    // Press returns right after the tap, where Choose would let 0.8 seconds go by, so the pictures
    // fall about 0.6, 1.2 and 1.8 seconds after the purchase.
    game.Press("Buy");
    game.Film("gems-bought", 3, 0.6f);
    game.Wait(2);
    game.Open("Bundles Tab", "bundles");
    game.Open("Special Offer", "special-offer");
    game.Choose("Special Offer Popup/Get");
    game.Open("Cancel", "purchase-cancelled");
}

void FreeGems(Tourist& game) {
    game.EnterMap({.level = 4, .knowsEverything = true});
    game.Open("HUD/Shop", "boosters-locked");
    game.Open("Close Shop", "offer");
    game.Open("Watch", "advertisement");
    game.LookAt("House Advertisement/Collect", "advertisement-watched");
    game.Choose("House Advertisement/Collect");
    game.Wait(3);
    // The loading picture is taken 0.3 seconds after the tap. Open would look only after 0.8
    // seconds, when the advertisement may already have replaced it.
    game.Press("HUD/Free Gems");
    game.Film("advertisement-loading", 1, 0.3f);
    game.LookAt("House Advertisement/Collect", "second-advertisement");
    game.Open("House Advertisement/Collect", "claim");
}

// Nothing is tapped here: the popup has to come up by itself on the map, and LookAt waits up to
// 120 seconds for its stars.
void RateUs(Tourist& game) {
    game.EnterMap({.level = 13});
    game.LookAt("Five Stars", "popup");
}

// With no gems in hand, asking for more storage leads to the refusal. Moving the clock between the
// two collections changes what the second one finds.
void Lollipops(Tourist& game) {
    game.EnterMap({.level = 12, .knowsEverything = true, .gems = 0, .lollipops = 8});
    game.Open("Lollipops", "ready");
    game.Open("Collect Lollipops", "nearly-full");
    game.Open("Collect Some", "collected");
    game.Open("Upgrade Storage", "too-few-gems");
    game.Choose("Lollipop Message/OK");
    game.Open("Lollipop Popup/Close", "button");
    game.MoveClock(4);
    game.Choose("Lollipops");
    game.Open("Collect Lollipops", "storage-full");
}

void EnterUpgradeShop(Tourist& game, const PreparedPlayer& player) {
    // The launch must come first, as the button's name is worked out from the running game's
    // LevelManager. If that adds 20 in a region, level 24 is tapped as "Level 4".
    game.EnterMap(player);
    // A level's button is named after its number in the region.
    game.Choose("Level " + std::to_string(player.level - LevelManager::instance->GetLevelNumberToAdd()));
    game.Press("Kitchen");
    game.AwaitScene(SceneHandler::UPGRADE_SCENE);
    game.Film("reveal", 1, 0.5f);
    game.Wait(6);
    game.Look("shelves");
}

// The belongings set up the sights: a fryer already at 2 for the fully upgraded one, 200 coins for
// buying the puri, and no gems, so that the top-up for the plates cannot be paid.
void Upgrades(Tourist& game) {
    EnterUpgradeShop(game, {.level = 4, .knowsEverything = true, .upgrades = {{"pfryer", 2}}, .coins = 200, .gems = 0});
    game.Open("Pomegranate", "locked");
    game.Choose("Lock Popup/OK");
    game.Open("Fryers", "fully-upgraded");
    game.Choose("Great");
    game.Open("Puri", "offer");
    game.Press("Offer/Upgrade");
    game.Film("bought", 2, 0.6f);
    game.Wait(2);
    game.Open("Plates", "offer-too-dear");
    game.Open("Offer/Upgrade", "top-up");
    game.Open("Top-up/OK", "too-few-gems");
}

// The level is captured by value, because the walk is taken long after this function has returned.
Walk Shelves(std::string name, int level) {
    return {std::move(name), [level](Tourist& game) {
                EnterUpgradeShop(game, {.level = level, .knowsEverything = true, .upgradeLevel = 1, .coins = 700});
            }};
}

}  // namespace

std::vector<Walk> Tour::OfTheShops() {
    return {
        {"shop", Shop},
        {"free-gems", FreeGems},
        {"rate-us", RateUs},
        {"lollipops", Lollipops},
        {"upgrades", Upgrades},
        Shelves("upgrades-vada-pav", 24),
        Shelves("upgrades-gujarati", 54),
        Shelves("upgrades-ice-cream", 84),
        Shelves("upgrades-biryani", 114),
        Shelves("upgrades-idli-dosa", 154),
        Shelves("upgrades-fish-shack", 184),
        Shelves("upgrades-burgers", 214),
        Shelves("upgrades-noodle-bar", 244),
        Shelves("upgrades-bakery", 274),
    };
}
