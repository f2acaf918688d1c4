#include "stations/coconut/Coconut.h"
#include "tutorials/kitchen/DishAndDrinkTutorial.h"

/// The idli and dosa cafe opens: an idli for one customer and a coconut water for another.
class IdliTutorial final : public DishAndDrinkTutorial {
public:
    IdliTutorial()
        : DishAndDrinkTutorial({
              .name = "Idli",
              .rawFood = 0,
              .tools = 2,
              .plates = 4,
              .drinks = 6,
              // The first customer takes the left seat, and the right one is then the third.
              .firstSeat = 0,
              .secondSeat = 3,
              .dishWanted = "Customer wants an Idli. Let's get cooking!",
              .drinkWanted = "Customer wants  Coconut water.",
          }) {}

private:
    Ref<BatchDish> FirstDrink() const override { return InSlot<CoconutCutter>(script.drinks)->Dishes().at(0); }
};

REGISTER_COMPONENTS(IdliTutorial);
