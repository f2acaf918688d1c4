#include "stations/batch/BatchDish.h"
#include "stations/brewed/BrewingDispenser.h"
#include "tutorials/kitchen/RecipeTutorial.h"

/// The Gujarati kitchen opens: a thepla, a khaman and a tea, each for a customer of its own.
class TheplaKhamanTutorial final : public RecipeTutorial {
public:
    TheplaKhamanTutorial() : RecipeTutorial(3, 3) {}

    void LoadSteps() override {
        const auto rawTheplaContainer = InSlot<Container>(4);
        const auto khamanBatterContainer = InSlot<Container>(5);
        const auto theplaPan = SafeToolIn(6);
        const auto theplaServingPlate = PlateIn(7);
        const auto khamanOven = SafeToolIn(8);
        const auto khamanServingPlate = PlateIn(9);
        const auto teaDish = InSlot<BrewingDispenser>(11)->Dishes().at(0);
        const auto firstCustomer = Seat(3);
        const auto secondCustomer = Seat(2);
        const auto thirdCustomer = Seat(1);

        steps = {
            Say("TheplaKhamanStepOne", "Welcome to \nDIVIR-UDIZUDE"),
            Take("TheplaKhamanStepTwo", rawTheplaContainer)
                .Calling(firstCustomer)
                .Saying("Customer wants a Thepla. Let's get cooking!"),
            WaitWhileItCooks("TheplaKhamanStepThree", theplaPan),
            Lift("TheplaKhamanStepTen", theplaPan),
            Serve("TheplaKhamanStepFour", theplaServingPlate, firstCustomer),
            Take("TheplaKhamanStepFive", khamanBatterContainer)
                .Calling(secondCustomer)
                .Saying("Customer wants a Khaman. Let's get cooking!"),
            WaitWhileItCooks("TheplaKhamanStepSix", khamanOven).For(secondCustomer),
            Lift("TheplaKhamanStepSeven", khamanOven).For(secondCustomer),
            Serve("TheplaKhamanStepEight", khamanServingPlate, secondCustomer),
            Serve("TheplaKhamanStepNine", teaDish, thirdCustomer).Calling(thirdCustomer),
            Pause("TheplaKhamanStepEleven"),
        };
    }
};

REGISTER_COMPONENTS(TheplaKhamanTutorial);
