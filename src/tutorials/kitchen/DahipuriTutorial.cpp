/*
 * Strings PuriTutorial's shared steps into one round of take, wait, lift, curd and serve, and
 * calls its customer with the first tap; the references come from the base.
 */
#include "tutorials/kitchen/PuriTutorial.h"

/// Curd makes a dahi puri.
class DahipuriTutorial final : public PuriTutorial {
public:
    DahipuriTutorial() : PuriTutorial(1, 1) {}

    void LoadSteps() override {
        steps = {
            TakePuri("DahipuriStepOne").Calling(firstCustomerPos).Saying("Customer wants a Dahi Puri!"),
            WaitForPuri("DahipuriStepTwo"),
            LiftPuri("DahipuriStepThree"),
            AddCurd("DahipuriStepFour"),
            ServePuri("DahipuriStepFive"),
            Pause("DahipuriStepSix"),
        };
    }
};

REGISTER_COMPONENTS(DahipuriTutorial);
