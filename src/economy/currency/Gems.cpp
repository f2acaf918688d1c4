/*
 * Spend gives a negative amount once the balance covers the price; a balance equal to the price
 * leaves 0.
 */
#include "economy/currency/Gems.h"

#include "framework/profile/PlayerManager.h"

void Gems::Give(int amount) {
    PlayerManager& player = *PlayerManager::instance;
    player.SetPrimaryCurrency(player.PrimaryCurrency() + amount);
}

bool Gems::Spend(int price) {
    if (PlayerManager::instance->PrimaryCurrency() < price) return false;
    Give(-price);
    return true;
}
