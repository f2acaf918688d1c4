#include "stations/beer/Beer.h"
#include "tutorials/kitchen/DishAndDrinkTutorial.h"

/// The biryani house opens the spice coast: a biryani for one customer and a beer for another.
class BiryaniTutorial final : public DishAndDrinkTutorial {
public:
    BiryaniTutorial()
        : DishAndDrinkTutorial({
              .name = "Biryani",
              .rawFood = 0,
              .tools = 1,
              .plates = 2,
              .drinks = 3,
              // The first customer takes the left seat, and the right one is then the third.
              .firstSeat = 0,
              .secondSeat = 3,
              .dishWanted = "Customer wants a Biryani. Let's get cooking!",
              .drinkWanted = "Customer wants a Beer.",
          }) {}

private:
    Ref<BatchDish> FirstDrink() const override { return InSlot<BeerDispenser>(script.drinks)->Dishes().at(0); }
};

REGISTER_COMPONENTS(BiryaniTutorial);
