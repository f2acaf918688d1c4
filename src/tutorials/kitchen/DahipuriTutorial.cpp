#include "tutorials/kitchen/RecipeTutorial.h"

/// Curd makes a dahi puri.
class DahipuriTutorial final : public RecipeTutorial {
public:
    DahipuriTutorial() : RecipeTutorial(1, 1) {}

    void LoadSteps() override {
        const auto puriContainer = InSlot<Container>(4);
        const auto puriFryer = SafeToolIn(5);
        const auto puriPlate = PlateIn(6);
        const auto curdContainer = InSlot<Container>(0);
        const auto firstCustomerPos = Seat(3);

        steps = {
            Take("DahipuriStepOne", puriContainer).Calling(firstCustomerPos).Saying("Customer wants a Dahi Puri!"),
            WaitWhileItCooks("DahipuriStepTwo", puriFryer),
            Lift("DahipuriStepThree", puriFryer).For(firstCustomerPos),
            Take("DahipuriStepFour", curdContainer).For(firstCustomerPos),
            Serve("DahipuriStepFive", puriPlate, firstCustomerPos),
            Pause("DahipuriStepSix"),
        };
    }
};

REGISTER_COMPONENTS(DahipuriTutorial);
