#include "tutorials/kitchen/RecipeTutorial.h"

/// The ice-cream parlour opens: a milk shake for one customer and an ice cream for another.
class MilkShakeTutorial final : public RecipeTutorial {
public:
    MilkShakeTutorial() : RecipeTutorial(2, 2) {}

    void LoadSteps() override {
        const auto rawMilkContainer = InSlot<Container>(0);
        const auto milkShakeMaker = SafeToolIn(1);
        const auto milkShakeServingPlate = PlateIn(2);
        const auto rawCreamContainer = InSlot<Container>(3);
        const auto iceCreamMaker = SafeToolIn(4);
        const auto iceCreamePlate = PlateIn(5);
        const auto firstCustomer = Seat(3);
        const auto secondCustomer = Seat(2);

        steps = {
            Say("MilkShakeStepOne", "Welcome to \nRIZARARU VEV-OZIDI"),
            Take("MilkShakeStepTwo", rawMilkContainer).Calling(firstCustomer),
            WaitWhileItCooks("MilkShakeStepThree", milkShakeMaker),
            Lift("MilkShakeStepFour", milkShakeMaker),
            Serve("MilkShakeStepFive", milkShakeServingPlate, firstCustomer),
            Take("MilkShakeStepSix", rawCreamContainer).Calling(secondCustomer),
            WaitWhileItCooks("MilkShakeStepSeven", iceCreamMaker).For(secondCustomer),
            Lift("MilkShakeStepEight", iceCreamMaker).For(secondCustomer),
            Serve("MilkShakeStepNine", iceCreamePlate, secondCustomer),
            Pause("MilkShakeStepTen"),
        };
    }
};

REGISTER_COMPONENTS(MilkShakeTutorial);
