#pragma once

#include "play/kitchen/Ingredient.h"
#include "stations/toppings/ToppingContainer.h"

// Toppings.cpp names the kinds of topping and their containers, which have no classes of their own.
