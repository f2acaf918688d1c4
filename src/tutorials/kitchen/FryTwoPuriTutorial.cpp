#include "tutorials/kitchen/PuriTutorial.h"

/// One customer wants two puris: the script starts both, and leaves the rest to the player.
class FryTwoPuriTutorial final : public PuriTutorial {
public:
    FryTwoPuriTutorial() : PuriTutorial(1, 0) {}

    void LoadSteps() override {
        steps = {
            TakePuri("FryTwoStepOne").Calling(firstCustomerPos).Saying("Customer wants two Zorel. Let's get cooking!"),
            TakePuri("FryTwoPuriStepTwo").Saying("Tap  again..."),
            Pause("FryTwoPuriStepThree"),
        };
        spareSteps = {Pause("FryTwoPuriStepFour")};
    }

private:
    void OnTutorialOver() override {
        PuriTutorial::OnTutorialOver();
        // A puri that got done meanwhile was spared until now.
        puriFryer->OnFoodStartBurning();
    }
};

REGISTER_COMPONENTS(FryTwoPuriTutorial);
