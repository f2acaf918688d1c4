#include "tutorials/kitchen/RecipeTutorial.h"

/// The first topping: spicy water makes a pani puri.
class SpicyWaterPuriTutorial final : public RecipeTutorial {
public:
    SpicyWaterPuriTutorial() : RecipeTutorial(1, 1) {}

    void LoadSteps() override {
        const auto puriContainer = InSlot<Container>(4);
        const auto puriFryer = SafeToolIn(5);
        const auto puriPlate = PlateIn(6);
        const auto spicyWaterContainer = InSlot<Container>(7);
        const auto firstCustomerPos = Seat(3);

        steps = {
            Take("SpicyWaterPuriStepOne", puriContainer)
                .Calling(firstCustomerPos)
                .Saying("Customer wants a Pani Puri."),
            WaitWhileItCooks("SpicyWaterPuriStepTwo", puriFryer),
            Lift("SpicyWaterPuriStepThree", puriFryer).For(firstCustomerPos),
            Take("SpicyWaterPuriStepFour", spicyWaterContainer).For(firstCustomerPos),
            Serve("SpicyWaterPuriStepFive", puriPlate, firstCustomerPos),
            Pause("SpicyWaterPuriStepSix"),
        };
    }
};

REGISTER_COMPONENTS(SpicyWaterPuriTutorial);
