#include "tutorials/kitchen/RecipeTutorial.h"

/// The vada pav shop opens: the pav waits on its plate while the vada fries.
class VadaPavTutorial final : public RecipeTutorial {
public:
    VadaPavTutorial() : RecipeTutorial(1, 1) {}

    void LoadSteps() override {
        const auto vadaContainer = InSlot<Container>(3);
        const auto vadaPavContainer = InSlot<Container>(6);
        const auto vadaPavPlate = PlateIn(8);
        const auto vadaCookingTool = SafeToolIn(9);
        const auto firstCustomerPos = Seat(0);

        steps = {
            Say("VadaPavStepOne",
                "<b> Wonderful! </b> \n Now we're the new owner of Darodo Rarazo. Let's get cooking! "),
            Take("VadaPavStepTwo", vadaPavContainer)
                .Calling(firstCustomerPos)
                .Saying("Customer wants a Vada-Pav. Let's get cooking!"),
            Take("VadaPavStepThree", vadaContainer).For(firstCustomerPos),
            WaitWhileItCooks("VadaPavStepFour", vadaCookingTool, 5).For(firstCustomerPos),
            Lift("VadaPavStepFive", vadaCookingTool).For(firstCustomerPos),
            Serve("VadaPavStepSix", vadaPavPlate, firstCustomerPos),
            Pause("VadaPavStepSeven", 0.1f),
        };
    }
};

REGISTER_COMPONENTS(VadaPavTutorial);
