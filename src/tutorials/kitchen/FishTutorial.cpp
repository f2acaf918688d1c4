#include "stations/soup/Soup.h"
#include "tutorials/kitchen/DishAndDrinkTutorial.h"

/// The fish shack opens: a fish for one customer and a bowl of soup for another.
class FishTutorial final : public DishAndDrinkTutorial {
public:
    FishTutorial()
        : DishAndDrinkTutorial({
              .name = "Fish",
              .rawFood = 0,
              .tools = 1,
              .plates = 2,
              .drinks = 3,
              // The first customer takes the right seat, which leaves the others where they were.
              .firstSeat = 3,
              .secondSeat = 2,
              .dishWanted = "Customer wants a Fish. Let's get cooking!",
              .drinkWanted = "Customer wants  Soup.",
          }) {}

private:
    Ref<BatchDish> FirstDrink() const override { return InSlot<SoupPot>(script.drinks)->Dishes().at(0); }
    /// The pot takes no taps: its first bowl serves itself.
    void ServeDrink() const override { drink->OnClicked(); }
};

REGISTER_COMPONENTS(FishTutorial);
