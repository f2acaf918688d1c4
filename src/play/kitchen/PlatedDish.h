#pragma once

class FoodItem;
class Ingredient;

/// What a serving plate does with the dish that it holds, for every place that holds a dish the same way.
namespace PlatedDish {

/// Adds the ingredient to the dish, if there is one and it takes it, with a sound and a squeeze. Says whether it did.
bool Take(FoodItem* dish, Ingredient& item);
/// Hands the dish to a customer who waits for it, with a sound. Says whether one took it.
bool Give(FoodItem* dish);
/// Into the dustbin, which the shift hears of.
void Throw(FoodItem& dish);

}  // namespace PlatedDish
