#include "stations/batch/BatchDish.h"
#include "stations/batch/BatchDispenser.h"
#include "tutorials/kitchen/RecipeTutorial.h"

/// Cotton candy: a tap starts its machine, which fills the row by itself.
class CandyTutorial final : public RecipeTutorial {
public:
    CandyTutorial() : RecipeTutorial(1, 1) {}

    void LoadSteps() override {
        const auto cottonCandyMaker = InSlot<TapStartedDispenser>(10);
        const auto cottonCandyDish = cottonCandyMaker->Dishes().at(0);
        const auto firstCustomer = Seat(3);

        steps = {
            Tap("CandyStepOne", cottonCandyMaker, [=] { cottonCandyMaker->OnClicked(); }).Calling(firstCustomer),
            WaitWhileItCooks("CandyStepTwo", cottonCandyMaker),
            Serve("CandyStepThree", cottonCandyDish, firstCustomer),
            Pause("CandyStepFour"),
        };
    }
};

REGISTER_COMPONENTS(CandyTutorial);
