#pragma once

#include "driver/PreparedPlayer.h"
#include "framework/profile/PlayerManager.h"
#include "framework/roots/InitalUI.h"
#include "framework/roots/MainUI.h"
#include "framework/scenes/UIManager.h"
#include "support/GameTest.h"

/// A game on its map, with no tutorial and no interstitial in the way of the shops.
class ShopGame : public TestGame {
public:
    ShopGame() = default;
    explicit ShopGame(const PreparedPlayer& player) { Open(player); }

    static PreparedPlayer Shopper(int gems, int level = 14) {
        return {.level = level, .knowsEverything = true, .gems = gems};
    }

    void Open(const PreparedPlayer& player) {
        player.Launch(*this);
        Stored().Set("removeads", std::int64_t{1});
        EnterMap();
    }

    void RestartToMap() {
        KillAndRestart();
        EnterMap();
    }

    /// Taps a control as soon as it can be reached, and waits for the popup that this opens or closes.
    void Choose(std::string_view control) {
        WaitFor(control);
        Tap(control);
        Wait(0.5f);
    }

    /// Taps a price, and then "Buy" or "Cancel" in the store's dialog.
    void Purchase(std::string_view price, std::string_view answer = "Buy") {
        Choose(price);
        Choose(answer);
    }

    static PlayerManager& Player() { return *PlayerManager::instance; }
    static int Gems() { return Player().PrimaryCurrency(); }
    static MainUI& Map() { return *UIManager::instance->mainUI; }

private:
    void EnterMap() {
        Choose("Play");
        WaitUntil([] { return UIManager::instance->mainUI && !UIManager::instance->initialUI->IsLoading(); });
        Wait(0.5f);
    }
};
