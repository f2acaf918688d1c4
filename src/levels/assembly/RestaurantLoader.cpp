/*
 * Builds the selected restaurant's kitchen under its own object, fits it to the player's upgrades
 * and fetches the shift's config. Only after that, and after any due tutorial has been loaded,
 * does it have GamePlayManager load the level data. The gameplay helper is set up by a separate
 * call, which needs the main loader that Start has filled in.
 */
#include "levels/assembly/RestaurantLoader.h"

#include "engine/content/Resources.h"
#include "engine/scene/Templates.h"
#include "framework/settings/DataManager.h"
#include "levels/LevelManager.h"
#include "levels/assembly/KitchenTutorials.h"
#include "levels/assembly/MainLoader.h"
#include "levels/assembly/RestaurantResources.h"
#include "levels/data/LevelConfig.h"
#include "levels/restaurants/RestaurantManager.h"
#include "play/shift/GamePlayManager.h"
#include "tutorials/TutorialManager.h"
#include "tutorials/shift/GameplayHelper.h"

REGISTER_COMPONENTS(RestaurantLoader);

namespace {
constexpr int LAST_HELPED_LEVEL_INDEX = 4;
}

void RestaurantLoader::Start() {
    instance = this;
    // Loading the template throws when it is not there, so a downloadable restaurant needs its
    // package loaded before this component starts.
    mainLoader = Instantiate(LoadKitchenTemplate(), &Object());
    mainLoader->Load();
    levelConfig = GamePlayManager::instance->GetLevelConfig();
    // Needs levelConfig from the line above, since a row of the tutorial table may ask for the
    // shift's target instead of its level.
    if (TutorialManager::instance->isNewTutorialEnable) CheckNewTutorial();
    GamePlayManager::instance->LoadLevelData();
}

void RestaurantLoader::CheckNewTutorial() {
    const LevelManager& levels = *LevelManager::instance;
    const TutorialOccasion* due = DueKitchenTutorial({.region = levels.GetCurrentRegionIndex(),
                                                      .levelIndex = levels.GetCurrentLevelIndex(),
                                                      .shiftsWon = levels.GetSubLevelIndex(),
                                                      .target = levelConfig->levelTarget});
    if (!due) return;
    TutorialManager::instance->LoadTutorial(due->tutorial);
    // The stored key makes WasSeen skip this row from now on; a row without a replay key stores
    // nothing here.
    if (!due->replayKey.empty()) DataManager::SetIntPrefData(due->replayKey, 1);
}

void RestaurantLoader::CheckForHelper() {
    // The helper knows the slots of the first kitchen; another one has other stations there, or none open yet.
    const RestaurantManager& restaurants = *RestaurantManager::instance;
    if (restaurants.GetRestaurantID() != restaurants.HolderOf(0).configs.at(0)->restaurantID) return;
    // Index 4, the fifth level, still gets the helper and index 5 does not. Indices start again in
    // each region, so this test alone would let the early levels of other regions through.
    if (LevelManager::instance->GetCurrentLevelIndex() > LAST_HELPED_LEVEL_INDEX) return;
    Instantiate(Resources::Shipped().Load<GameplayHelper>("Tutorial/GameplayHelper"), &Object())
        ->HandleReferences(*mainLoader);
}
