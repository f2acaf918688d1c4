/*
 * Builds the map of the current region and keeps it in step with the stored progress. Start places
 * the region, then runs ShowProgress, which adds buttons for the open levels and a lock or gift
 * box after them. Opening a segment removes that gate and runs ShowProgress again for the new
 * levels only, with isNextLevel carried over between the two runs. The find methods pick a level,
 * scroll to it and press its button, so they work only on levels whose buttons are already placed.
 */
#include "levels/map/LevelSelectionView.h"

#include "engine/content/Fields.h"
#include "engine/content/Resources.h"
#include "engine/core/Log.h"
#include "engine/draw/Camera.h"
#include "engine/scene/Templates.h"
#include "framework/profile/PlayerData.h"
#include "framework/roots/MainUI.h"
#include "framework/scenes/SceneHandler.h"
#include "framework/scenes/UIManager.h"
#include "framework/settings/DataManager.h"
#include "framework/sound/SoundManager.h"
#include "levels/LevelManager.h"
#include "levels/map/MapCheckers.h"
#include "levels/map/MapProgress.h"
#include "levels/map/ParallaxScrolling.h"
#include "levels/map/RegionLayerData.h"
#include "levels/map/buttons/LevelButtonNew.h"
#include "levels/map/buttons/UpgradeButton.h"
#include "levels/map/gifts/RestaurantCompleteButton.h"
#include "levels/map/gifts/RestaurantCompleteRewardData.h"
#include "levels/map/locks/LockButton.h"
#include "levels/map/locks/LockButtonPopUp.h"
#include "levels/map/regions/NewWorld.h"
#include "levels/restaurants/RestaurantConfig.h"

REGISTER_COMPONENTS(LevelSelectionView);

void LevelSelectionView::Describe(Fields& fields) {
    REQUIRED_FIELDS(mainCamera, levelButtonTemplate, lockTemplate, giftBoxTemplate, restaurantCompleteRewardData);
    OPERATION(OnRegionButton);
}

// Goes through the UIManager singleton, so that and its main UI must exist before the first call.
LevelSelectionView& LevelSelectionView::Current() { return *UIManager::instance->mainUI->levelSelectionView; }

void LevelSelectionView::OnEnable() { SoundManager::Instance->PlayMainMenuMusic(); }

void LevelSelectionView::Start() {
    if (DataManager::instance->isFirstTimePlay) DataManager::instance->SetFirstTimePlay();
    PlaceRegion();
    LevelManager::instance->LoadData();
    const size_t totalLevelsInRegion = LevelManager::instance->CurrentRegion().levelsData.size();
    // Sized for the whole region up front, because PlaceLevelButton writes by index through at()
    // and later segments fill the remaining entries.
    levelButtons.resize(totalLevelsInRegion);
    ShowProgress(0);
    // Comes last because the check may call OnFindClick, which presses a button that ShowProgress
    // must have placed.
    if (MapCheckers::AreEnabled()) CheckNewTutorial();
}

void LevelSelectionView::PlaceRegion() {
    const auto region = Resources::Shipped().Load<RegionLayerData>("Regions/" + MapProgress::Restaurants().regionName);
    regionLayerData = Instantiate(region, &Object());
    pathHolder = regionLayerData->pathHolder;

    parallaxScrolling = mainCamera->GetComponent<ParallaxScrolling>();
    parallaxScrolling->layers = regionLayerData->layers;
    parallaxScrolling->minDragX = regionLayerData->minDragX;
    parallaxScrolling->maxDragX = regionLayerData->maxDragX;
    // Clamps the point with the layers and limits copied just above, so it has to follow them.
    parallaxScrolling->SetCurrentScrollPosition(LevelManager::instance->GetTargetPoint());
}

// Expects the stored progress to count the new segment already. If a segment held 5 levels and 10
// were now open, placing would start at index 5 and leave the first five buttons alone.
void LevelSelectionView::SetLevelDataOnOpenClick() {
    if (const Ref<KeyGate> gate = Gate()) gate->Object().DestroyNow();
    ShowProgress(MapProgress::OpenLevelCount() - LEVELS_PER_SEGMENT);
}

void LevelSelectionView::ShowProgress(int firstNewLevel) {
    restaurantCompleteRewardData->LoadTakenFlags();
    LockButtonPopUp::Current().SetCurrentRegionData(*regionLayerData);
    if (regionLayerData->newWorld) regionLayerData->newWorld->SetDataOnWordButton();
    ShowOpenRestaurants();
    for (int index = firstNewLevel; index < MapProgress::OpenLevelCount(); ++index) PlaceLevelButton(index);
    PlaceGate();
}

void LevelSelectionView::ShowOpenRestaurants() {
    const int totalRestaurantPerRegion = static_cast<int>(MapProgress::Restaurants().levelsPerRestaurant.size());
    for (int index = 0; index < totalRestaurantPerRegion; ++index) {
        // The current restaurant counts as open too: with cr at 1, restaurants 0 and 1 are open
        // and 2 is not. The region needs an upgrade button for each restaurant.
        regionLayerData->upgradeButtons.at(index)->SetRestaurantData(index, index <= MapProgress::Progress().cr);
    }
}

void LevelSelectionView::PlaceLevelButton(int index) {
    const LevelData& level = LevelManager::instance->Level(index);
    // The first uncleared level is playable and uses up the flag, so the order of placing matters.
    // With levels 0 to 3 cleared, 4 is unlocked and 5 is locked. If all placed levels are cleared,
    // the flag stays set and the next segment's first uncleared level gets it.
    const bool isLocked = !level.IsLevelCleared() && !isNextLevel;
    if (!level.IsLevelCleared()) isNextLevel = false;
    levelButtons.at(index) = Instantiate(levelButtonTemplate, &pathHolder->PointOfLevel(index));
    levelButtons[index]->SetLevelButtonData(index, isLocked, level.isExtraShift);
}

void LevelSelectionView::PlaceGate() {
    const int levelsLength = MapProgress::OpenLevelCount();
    // Near the end of the path no further segment is left to gate, so neither a lock nor a gift
    // box is placed.
    if (levelsLength >= pathHolder->PointCount() - 1) return;

    // Level indices start at 0, so the open count is itself the index of the first point past the
    // open levels.
    SceneObject* point = &pathHolder->PointOfLevel(levelsLength);
    // If a segment held 5 levels, 10 open levels and 8 keys would leave 8 - (10 - 5) = 3 keys to
    // show on the gate.
    const int noOfTicketsCollected = MapProgress::KeysWon();
    // A segment opens only with all the keys before it, so the rest are the last segment's.
    const int keys = noOfTicketsCollected - (levelsLength - LEVELS_PER_SEGMENT);
    if (IsGiftBox()) {
        restaurantCompleteButton = Instantiate(giftBoxTemplate, point);
        restaurantCompleteButton->SetGiftBoxData(MapProgress::Progress().cr, keys);
    } else {
        lButton = Instantiate(lockTemplate, point);
        lButton->SetLockButtonData(keys);
    }
}

bool LevelSelectionView::IsGiftBox() const {
    return MapProgress::Restaurants().LevelsBefore(MapProgress::Progress().cr + 1) == MapProgress::OpenLevelCount();
}

Ref<KeyGate> LevelSelectionView::Gate() const {
    if (restaurantCompleteButton) return restaurantCompleteButton;
    return lButton;
}

// Does nothing when every level of the last open segment has its key.
void LevelSelectionView::OnFindClick() {
    const int end = MapProgress::OpenLevelCount();
    for (int index = end - LEVELS_PER_SEGMENT; index < end; ++index) {
        if (!LevelManager::instance->IsTicketCollected(index)) return OpenFoundLevel(index);
    }
}

void LevelSelectionView::OnJobFindClick(int tappedLevelIndex) {
    // Rounds up to the end of the tapped level's segment: with 5 levels to a segment, index 7
    // gives (7 / 5 + 1) * 5 = 10, so the search runs from 9 down to 0 and may reach earlier
    // segments.
    const int segmentEnd = (tappedLevelIndex / LEVELS_PER_SEGMENT + 1) * LEVELS_PER_SEGMENT;
    for (int index = segmentEnd - 1; index >= 0; --index) {
        if (!LevelManager::instance->Level(index).isExtraShift) continue;
        Log::Info("{}", index);
        return OpenFoundLevel(index);
    }
}

void LevelSelectionView::BringIntoView(int index) {
    parallaxScrolling->BringIntoView(pathHolder->PointOfLevel(index).LocalPosition().x);
}

void LevelSelectionView::OpenFoundLevel(int index) {
    BringIntoView(index);
    levelButtons.at(index)->OnLevelButtonClicked(index);
}

void LevelSelectionView::OnRegionButton() { SceneHandler::instance->LoadScene(SceneHandler::REGIONS_SCENE); }

void LevelSelectionView::CheckNewTutorial() { MapCheckers::CheckMap(*this); }
