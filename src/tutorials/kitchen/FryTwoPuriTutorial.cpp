#include "tutorials/kitchen/RecipeTutorial.h"

/// One customer wants two puris: the script starts both, and leaves the rest to the player.
class FryTwoPuriTutorial final : public RecipeTutorial {
public:
    FryTwoPuriTutorial() : RecipeTutorial(1, 0) {}

    void LoadSteps() override {
        const auto puriContainer = InSlot<Container>(4);
        puriFryer = SafeToolIn(5);
        const auto firstCustomerPos = Seat(3);

        steps = {
            Take("FryTwoStepOne", puriContainer)
                .Calling(firstCustomerPos)
                .Saying("Customer wants two Zorel. Let's get cooking!"),
            Take("FryTwoPuriStepTwo", puriContainer).For(firstCustomerPos).Saying("Tap  again..."),
            Pause("FryTwoPuriStepThree"),
        };
    }

private:
    void OnTutorialOver() override {
        RecipeTutorial::OnTutorialOver();
        // A puri that got done meanwhile was spared until now.
        puriFryer->OnFoodStartBurning();
    }

    Ref<CookingTool> puriFryer;
};

REGISTER_COMPONENTS(FryTwoPuriTutorial);
