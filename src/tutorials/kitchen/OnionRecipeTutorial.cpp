#include "tutorials/kitchen/RecipeTutorial.h"

/// Onion goes on a pani puri, after its spicy water.
class OnionRecipeTutorial final : public RecipeTutorial {
public:
    OnionRecipeTutorial() : RecipeTutorial(1, 1) {}

    void LoadSteps() override {
        const auto puriContainer = InSlot<Container>(4);
        const auto puriFryer = SafeToolIn(5);
        const auto puriPlate = PlateIn(6);
        const auto spicyWaterContainer = InSlot<Container>(7);
        const auto onionContainer = InSlot<Container>(2);
        const auto firstCustomerPos = Seat(3);

        steps = {
            Take("OnionRecipeStepOne", puriContainer)
                .Calling(firstCustomerPos)
                .Saying("Customer wants a Pani Puri with Onion. Let's get cooking!"),
            WaitWhileItCooks("OnionRecipeStepTwo", puriFryer),
            Lift("OnionRecipeStepThree", puriFryer).For(firstCustomerPos),
            Take("OnionRecipeStepFour", spicyWaterContainer).For(firstCustomerPos),
            Take("OnionRecipeStepFive", onionContainer).For(firstCustomerPos),
            Serve("OnionRecipeStepSix", puriPlate, firstCustomerPos),
            Pause("OnionRecipeStepSeven"),
        };
    }
};

REGISTER_COMPONENTS(OnionRecipeTutorial);
