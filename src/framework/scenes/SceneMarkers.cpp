/*
 * Registers three marker components, of which GameManager alone offers operations, both without
 * effect.
 */
#include "framework/scenes/SceneMarkers.h"

#include "engine/content/Fields.h"

REGISTER_COMPONENTS(GameManager, GeneralManager, GravityController);

void GameManager::Describe(Fields& fields) {
    OPERATION(OnStartGamePlay);
    OPERATION(OnRestaurantShop);
}
