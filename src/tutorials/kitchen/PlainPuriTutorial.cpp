#include "stations/batch/BatchDispenser.h"
#include "tutorials/kitchen/RecipeTutorial.h"

/// The game's first shift: a puri for one customer and a cola for another.
class PlainPuriTutorial final : public RecipeTutorial {
public:
    PlainPuriTutorial() : RecipeTutorial(2, 2) {}

    void LoadSteps() override {
        const auto colaDispenser = InSlot<BatchDispenser>(1);
        const auto puriContainer = InSlot<Container>(4);
        const auto puriFryer = SafeToolIn(5);
        const auto puriPlate = PlateIn(6);
        const auto firstCustomerPos = Seat(3);
        const auto secondCustomerPos = Seat(2);

        steps = {
            Say("PlainPuriStepOne", "<b>Welcome Chef! </b> \nLet's make \nZorel."),
            Take("PlainPuriStepTwo", puriContainer)
                .Calling(firstCustomerPos)
                .Saying("Customer wants a Puri. Let's get cooking!"),
            WaitWhileItCooks("PlainPuriStepFour", puriFryer),
            Lift("PlainPuriStepFive", puriFryer).For(firstCustomerPos),
            Serve("PlainPuriStepSix", puriPlate, firstCustomerPos),
            Serve("PlainPuriStepSeven", colaDispenser, secondCustomerPos)
                .Calling(secondCustomerPos)
                .Saying("Customer wants a cola."),
            Hint("PlainPuriStepEight", puriContainer),
        };
    }
};

REGISTER_COMPONENTS(PlainPuriTutorial);
