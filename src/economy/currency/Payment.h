#pragma once

/// What a price in coins takes from the player.
struct Payment {
    int coins = 0;
    int gems = 0;

    /// When the coins on hand are short, all of them go and gems make up the rest.
    static constexpr Payment For(int price, int coinsOnHand) {
        constexpr int COINS_PER_GEM = 20;
        if (coinsOnHand >= price) return {.coins = price};
        return {.coins = coinsOnHand, .gems = (price - coinsOnHand) / COINS_PER_GEM + 1};
    }
};
