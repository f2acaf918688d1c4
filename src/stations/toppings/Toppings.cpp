#include "stations/toppings/Toppings.h"

REGISTER_COMPONENTS(Achar, Berries, Candies, CheeseSlice, Cherry, Chicken, ChickenChutney, ChickenLime, Chilli,
                    Chocolate, ChocolateSyrup, Chutney, Cream, Curd, Dahi, Eggs, GreenCoconutChutney, KhamanChutney,
                    Mirch, Lemon, Manchurian, MintChutney, Onion, OnionBhaji, Pomogranate, Raita, Rice, Salad, Sambhar,
                    Sauce, SoyaSauce, SpicyWater, SpringOnions, Strawberry, Veggies, WaffleStick, WhiteCoconutChutney);

REGISTER_COMPONENTS(AcharContainer, BerriesContainer, CandiesContainer, CheeseSliceContainer, CherryContainer,
                    ChickenContainer, ChickenChutneyContainer, ChickenLimeContainer, ChilliContainer,
                    ChocolateContainer, ChocolateSyrupContainer, ChutneyContainer, CreamContainer, CurdContainer,
                    DahiContainer, EggsContainer, GreenCoconutChutneyContainer, KhamanChutneyContainer,
                    KhamanMirchContainer, LemonContainer, ManchurianContainer, MintChutneyContainer, OnionContainer,
                    OnionBhajiContainer, PomogranateContainer, RaitaContainer, RiceContainer, SaladContainer,
                    SambharContainer, SauceContainer, SoyaSauceContainer, SpicyWaterContainer, SpringOnionsContainer,
                    StrawberryContainer, BurgerVeggiesContainer, WaffleStickContainer, WhiteCoconutChutneyContainer);
