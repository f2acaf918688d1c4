#pragma once

#include <vector>

#include "framework/profile/PlayerManager.h"
#include "support/GameTest.h"

/// How far a player has come in the first region.
struct MapPlayer {
    /// For each level that has a won shift.
    std::vector<int> shiftsWon;
    int openSegments = 1;
    int restaurant = 0;

    /// With every shift of so many levels won.
    static MapPlayer After(int levels, int openSegments = 1, int restaurant = 0) {
        return {std::vector(levels, 3), openSegments, restaurant};
    }
};

/// The real game, brought to its map with a given progress and with the map's checkers switched off.
class MapGame : public TestGame {
public:
    /// Stops at the start screen, so that more can be arranged before `EnterMap`.
    void Prepare(const MapPlayer& player);
    void EnterMap();
    void OpenMap(const MapPlayer& player);
    void RestartToMap();
    /// Until a scene switch that is under way has ended.
    void AwaitLoading();

    /// Taps, and waits for what that sets moving. Closes an advertisement that comes up.
    void Choose(std::string_view name);
    /// Drags the map leftwards, too slowly for a glide.
    void Scroll(float pixels);
    /// Drags until the object is in the middle of the screen, or the map ends.
    void ScrollTo(const SceneObject& object);
    /// Taps the lock or gift box, wherever it stands.
    void ChooseGate();
    /// Taps through the gift box screen, more often than it takes.
    void ClaimGift();

    static SceneObject& Level(int number);
    static RegionProgress Progress();
    static PlayerManager& Player() { return *PlayerManager::instance; }
    static int Coins() { return Player().SecondaryCurrency(); }
    static int Gems() { return Player().PrimaryCurrency(); }

private:
    void WaitAtStartScreen();
    void Settle();
};
