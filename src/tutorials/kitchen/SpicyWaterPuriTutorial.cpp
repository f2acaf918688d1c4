/*
 * Strings PuriTutorial's steps into one order, where the puri has to be cooked before it is lifted
 * and topped before it is served; SetRequiredReferences must have stored the seat and tools before
 * LoadSteps.
 */
#include "tutorials/kitchen/PuriTutorial.h"

/// The first topping: spicy water makes a pani puri.
class SpicyWaterPuriTutorial final : public PuriTutorial {
public:
    SpicyWaterPuriTutorial() : PuriTutorial(1, 1) {}

    void LoadSteps() override {
        steps = {
            TakePuri("SpicyWaterPuriStepOne").Calling(firstCustomerPos).Saying("Customer wants a Pani Puri."),
            WaitForPuri("SpicyWaterPuriStepTwo"),
            LiftPuri("SpicyWaterPuriStepThree"),
            AddSpicyWater("SpicyWaterPuriStepFour"),
            ServePuri("SpicyWaterPuriStepFive"),
            Pause("SpicyWaterPuriStepSix"),
        };
    }
};

REGISTER_COMPONENTS(SpicyWaterPuriTutorial);
