/*
 * Builds on PuriTutorial's shared steps for one customer; its own step, the onion tap, sits after
 * the spicy water and before the serving, so the puri is complete when it leaves the plate.
 */
#include "tutorials/kitchen/PuriTutorial.h"

/// Onion goes on a pani puri, after its spicy water.
class OnionRecipeTutorial final : public PuriTutorial {
public:
    OnionRecipeTutorial() : PuriTutorial(1, 1) {}

    void LoadSteps() override {
        steps = {
            TakePuri("OnionRecipeStepOne")
                .Calling(firstCustomerPos)
                .Saying("Customer wants a Pani Puri with Onion. Let's get cooking!"),
            WaitForPuri("OnionRecipeStepTwo"),
            LiftPuri("OnionRecipeStepThree"),
            AddSpicyWater("OnionRecipeStepFour"),
            Tap("OnionRecipeStepFive", GetOnionPosition(), ClickOnOnion).For(firstCustomerPos),
            ServePuri("OnionRecipeStepSix"),
            Pause("OnionRecipeStepSeven"),
        };
    }

private:
    static Target GetOnionPosition() { return InSlot<Container>(ONION); }
    // Static, so the step can take it as a plain function; it looks the container up anew when
    // tapped.
    static void ClickOnOnion() { InSlot<Container>(ONION)->OnClickAction(); }
};

REGISTER_COMPONENTS(OnionRecipeTutorial);
