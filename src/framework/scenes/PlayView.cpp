/*
 * Leads from the title screen to the map when its button is clicked.
 */
#include "framework/scenes/PlayView.h"

#include "engine/content/Fields.h"
#include "framework/scenes/SceneHandler.h"
#include "framework/sound/SoundManager.h"
#include "levels/LevelManager.h"
#include "levels/restaurants/RestaurantManager.h"

REGISTER_COMPONENTS(PlayView);

void PlayView::Describe(Fields& fields) {
    BaseView::Describe(fields);
    OPERATION(OnPlayButtonClicked);
}

void PlayView::OnPlayButtonClicked() {
    LevelManager& levels = *LevelManager::instance;
    // Comes before the switch is requested, so the restaurant index is worked out from the
    // player's region and last level before the map loads.
    RestaurantManager::instance->LoadCurrentRestaurantIndex(levels.GetCurrentRegionIndex(), levels.GetLastLevelNo());
    SceneHandler::instance->LoadScene(SceneHandler::MAP_SCENE);
    SoundManager::Instance->PlayButtonSFX();
}
