#include "stations/toppings/Toppings.h"

// The kinds of topping and their containers. A kind is its class name alone: a dish sorts its ingredients by it and
// recipes follow that order, so each is spelt exactly as it stands here. They are plain ingredients and containers.

REGISTER_COMPONENTS_AS(Ingredient, Achar, Berries, Candies, CheeseSlice, Cherry, Chicken, ChickenChutney, ChickenLime,
                       Chilli, Chocolate, ChocolateSyrup, Chutney, Cream, Curd, Dahi, Eggs, GreenCoconutChutney,
                       KhamanChutney, Mirch, Lemon, Manchurian, MintChutney, Onion, OnionBhaji, Pomogranate, Raita,
                       Rice, Salad, Sambhar, Sauce, SoyaSauce, SpicyWater, SpringOnions, Strawberry, Veggies,
                       WaffleStick, WhiteCoconutChutney);

REGISTER_COMPONENTS_AS(ToppingContainer, AcharContainer, BerriesContainer, CandiesContainer, CheeseSliceContainer,
                       CherryContainer, ChickenContainer, ChickenChutneyContainer, ChickenLimeContainer,
                       ChilliContainer, ChocolateContainer, ChocolateSyrupContainer, ChutneyContainer, CreamContainer,
                       CurdContainer, DahiContainer, EggsContainer, GreenCoconutChutneyContainer,
                       KhamanChutneyContainer, KhamanMirchContainer, LemonContainer, ManchurianContainer,
                       MintChutneyContainer, OnionContainer, OnionBhajiContainer, PomogranateContainer, RaitaContainer,
                       RiceContainer, SaladContainer, SambharContainer, SauceContainer, SoyaSauceContainer,
                       SpicyWaterContainer, SpringOnionsContainer, StrawberryContainer, BurgerVeggiesContainer,
                       WaffleStickContainer, WhiteCoconutChutneyContainer);
