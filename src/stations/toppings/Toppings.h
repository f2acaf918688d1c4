#pragma once

#include "play/kitchen/Ingredient.h"
#include "stations/toppings/ToppingContainer.h"

// The kinds of topping. Their names are data: a dish sorts its ingredients by them, and recipes follow that order.
class Achar final : public Ingredient {};
class Berries final : public Ingredient {};
class Candies final : public Ingredient {};
class CheeseSlice final : public Ingredient {};
class Cherry final : public Ingredient {};
class Chicken final : public Ingredient {};
class ChickenChutney final : public Ingredient {};
class ChickenLime final : public Ingredient {};
class Chilli final : public Ingredient {};
class Chocolate final : public Ingredient {};
class ChocolateSyrup final : public Ingredient {};
class Chutney final : public Ingredient {};
class Cream final : public Ingredient {};
class Curd final : public Ingredient {};
class Dahi final : public Ingredient {};
class Eggs final : public Ingredient {};
class GreenCoconutChutney final : public Ingredient {};
class KhamanChutney final : public Ingredient {};
class Mirch final : public Ingredient {};
class Lemon final : public Ingredient {};
class Manchurian final : public Ingredient {};
class MintChutney final : public Ingredient {};
class Onion final : public Ingredient {};
class OnionBhaji final : public Ingredient {};
class Pomogranate final : public Ingredient {};
class Raita final : public Ingredient {};
class Rice final : public Ingredient {};
class Salad final : public Ingredient {};
class Sambhar final : public Ingredient {};
class Sauce final : public Ingredient {};
class SoyaSauce final : public Ingredient {};
class SpicyWater final : public Ingredient {};
class SpringOnions final : public Ingredient {};
class Strawberry final : public Ingredient {};
class Veggies final : public Ingredient {};
class WaffleStick final : public Ingredient {};
class WhiteCoconutChutney final : public Ingredient {};

// Their containers.
class AcharContainer final : public ToppingContainer {};
class BerriesContainer final : public ToppingContainer {};
class CandiesContainer final : public ToppingContainer {};
class CheeseSliceContainer final : public ToppingContainer {};
class CherryContainer final : public ToppingContainer {};
class ChickenContainer final : public ToppingContainer {};
class ChickenChutneyContainer final : public ToppingContainer {};
class ChickenLimeContainer final : public ToppingContainer {};
class ChilliContainer final : public ToppingContainer {};
class ChocolateContainer final : public ToppingContainer {};
class ChocolateSyrupContainer final : public ToppingContainer {};
class ChutneyContainer final : public ToppingContainer {};
class CreamContainer final : public ToppingContainer {};
class CurdContainer final : public ToppingContainer {};
class DahiContainer final : public ToppingContainer {};
class EggsContainer final : public ToppingContainer {};
class GreenCoconutChutneyContainer final : public ToppingContainer {};
class KhamanChutneyContainer final : public ToppingContainer {};
class KhamanMirchContainer final : public ToppingContainer {};
class LemonContainer final : public ToppingContainer {};
class ManchurianContainer final : public ToppingContainer {};
class MintChutneyContainer final : public ToppingContainer {};
class OnionContainer final : public ToppingContainer {};
class OnionBhajiContainer final : public ToppingContainer {};
class PomogranateContainer final : public ToppingContainer {};
class RaitaContainer final : public ToppingContainer {};
class RiceContainer final : public ToppingContainer {};
class SaladContainer final : public ToppingContainer {};
class SambharContainer final : public ToppingContainer {};
class SauceContainer final : public ToppingContainer {};
class SoyaSauceContainer final : public ToppingContainer {};
class SpicyWaterContainer final : public ToppingContainer {};
class SpringOnionsContainer final : public ToppingContainer {};
class StrawberryContainer final : public ToppingContainer {};
class BurgerVeggiesContainer final : public ToppingContainer {};
class WaffleStickContainer final : public ToppingContainer {};
class WhiteCoconutChutneyContainer final : public ToppingContainer {};
