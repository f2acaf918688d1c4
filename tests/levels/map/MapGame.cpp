/*
 * Drives the game from its start screen to a map with a chosen progress, and offers the moves that
 * map tests share. Progress is written while the start screen stands, before the map is entered.
 * Every way to the start screen, a restart included, switches new tutorials off again.
 */
#include "levels/map/MapGame.h"

#include "driver/MapMoves.h"
#include "economy/calendar/DailyRewardsManager.h"
#include "engine/scene/Scenes.h"
#include "framework/profile/PlayerManager.h"
#include "framework/roots/InitalUI.h"
#include "framework/scenes/UIManager.h"
#include "levels/LevelManager.h"
#include "levels/map/LevelSelectionView.h"
#include "levels/map/MapProgress.h"
#include "levels/map/RegionLayerData.h"
#include "levels/map/locks/KeyGate.h"
#include "tutorials/TutorialManager.h"

void MapGame::Prepare(const MapPlayer& player) {
    Start();
    WaitAtStartScreen();
    // Entries are appended and carry no level number, so they match the levels in order only if
    // the profile starts without any.
    for (const int shifts : player.shiftsWon) PlayerManager::instance->playerData.levelData.push_back({.p = shifts});
    LevelManager::instance->SetRegionProgressData(player.openSegments, player.restaurant);
    LevelManager::instance->LoadData();
    DailyRewardsManager::SaveConsumedDate();
}

void MapGame::WaitAtStartScreen() {
    WaitFor("Play");
    TutorialManager::instance->isNewTutorialEnable = false;
}

void MapGame::EnterMap() {
    Tap("Play");
    // The scene is awaited before the loading, which might not have begun right after the tap.
    WaitUntil([] { return Scenes::Current() == 1; });
    AwaitLoading();
}

void MapGame::OpenMap(const MapPlayer& player) {
    Prepare(player);
    EnterMap();
}

void MapGame::RestartToMap() {
    KillAndRestart();
    WaitAtStartScreen();
    EnterMap();
}

void MapGame::AwaitLoading() {
    WaitUntil([] { return !UIManager::instance->initialUI->IsLoading(); });
    Frames(2);
}

void MapGame::Choose(std::string_view name) {
    Tap(name);
    Settle();
}

// Calls itself through Choose after closing an advertisement, so it returns only once a second has
// passed and none is visible.
void MapGame::Settle() {
    Wait(1);
    if (!IsVisible("House Advertisement")) return;
    WaitFor("House Advertisement/Close");
    Choose("House Advertisement/Close");
}

void MapGame::Scroll(float pixels) { MapMoves::Scroll(*this, pixels); }

void MapGame::ScrollTo(const SceneObject& object) { MapMoves::ScrollTo(*this, object); }

void MapGame::ChooseGate() {
    const SceneObject& gate = LevelSelectionView::Current().Gate()->Object();
    ScrollTo(gate);
    Tap(gate);
    Settle();
}

void MapGame::ClaimGift() { MapMoves::ClaimGift(*this); }

// Takes the number a player reads, from 1, while the path counts from 0: level 21 is point 20.
SceneObject& MapGame::Level(int number) { return LevelSelectionView::Current().pathHolder->PointOfLevel(number - 1); }

RegionProgress MapGame::Progress() { return MapProgress::Progress(); }
