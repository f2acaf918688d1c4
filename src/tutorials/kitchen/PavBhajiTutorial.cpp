#include "tutorials/kitchen/RecipeTutorial.h"

/// The vada pav shop's second dish: a pav, and bhaji from the pan.
class PavBhajiTutorial final : public RecipeTutorial {
public:
    PavBhajiTutorial() : RecipeTutorial(1, 1) {}

    void LoadSteps() override {
        const auto bhajiContainer = InSlot<Container>(4);
        const auto pavConatainer = InSlot<Container>(5);
        const auto pavBhajiPlate = PlateIn(7);
        const auto bhajiCookingTool = SafeToolIn(10);
        const auto firstCustomerPos = Seat(3);

        steps = {
            Take("PavBhajiStepOne", pavConatainer)
                .Calling(firstCustomerPos)
                .Saying("Customer wants a PavBhaji. Let's get cooking!"),
            Take("PavBhajiStepTwo", bhajiContainer).For(firstCustomerPos),
            WaitWhileItCooks("PavBhajiStepThree", bhajiCookingTool, 5),
            Lift("PavBhajiStepFour", bhajiCookingTool).For(firstCustomerPos),
            Serve("PavBhajiStepFive", pavBhajiPlate, firstCustomerPos),
            Pause("PavBhajiStepSix", 0.1f),
        };
    }
};

REGISTER_COMPONENTS(PavBhajiTutorial);
