#include "tutorials/kitchen/RecipeTutorial.h"

/// Pomegranate goes on a dahi puri, after its curd.
class DadamRecipeTutorial final : public RecipeTutorial {
public:
    DadamRecipeTutorial() : RecipeTutorial(1, 1) {}

    void LoadSteps() override {
        const auto puriContainer = InSlot<Container>(4);
        const auto puriFryer = SafeToolIn(5);
        const auto puriPlate = PlateIn(6);
        const auto curdContainer = InSlot<Container>(0);
        const auto pomegranateContainer = InSlot<Container>(3);
        const auto firstCustomerPos = Seat(3);

        steps = {
            Take("DadamRecipeStepOne", puriContainer)
                .Calling(firstCustomerPos)
                .Saying("Customer wants a Dahi Puri with Pomegranate."),
            WaitWhileItCooks("DadamRecipeStepTwo", puriFryer),
            Lift("DadamRecipeStepThree", puriFryer).For(firstCustomerPos),
            Take("DadamRecipeStepFour", curdContainer).For(firstCustomerPos),
            Take("DadamRecipeStepFive", pomegranateContainer).For(firstCustomerPos),
            Serve("DadamRecipeStepSix", puriPlate, firstCustomerPos),
            Pause("DadamRecipeStepSeven"),
        };
    }
};

REGISTER_COMPONENTS(DadamRecipeTutorial);
