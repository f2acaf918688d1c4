/*
 * Adds one step to the dahi puri lesson: the steps shared through PuriTutorial cook the puri and
 * add curd, and the pomegranate tap comes between the curd and the serving.
 */
#include "tutorials/kitchen/PuriTutorial.h"

/// Pomegranate goes on a dahi puri, after its curd.
class DadamRecipeTutorial final : public PuriTutorial {
public:
    DadamRecipeTutorial() : PuriTutorial(1, 1) {}

    void LoadSteps() override {
        steps = {
            TakePuri("DadamRecipeStepOne")
                .Calling(firstCustomerPos)
                .Saying("Customer wants a Dahi Puri with Pomegranate."),
            WaitForPuri("DadamRecipeStepTwo"),
            LiftPuri("DadamRecipeStepThree"),
            AddCurd("DadamRecipeStepFour"),
            Tap("DadamRecipeStepFive", GetPomegranatePosition(), ClickPomegranate).For(firstCustomerPos),
            ServePuri("DadamRecipeStepSix"),
            Pause("DadamRecipeStepSeven"),
        };
    }

private:
    // The container is looked up by slot on each call, so no reference to it needs setting up
    // beforehand.
    static Target GetPomegranatePosition() { return InSlot<Container>(POMEGRANATE); }
    static void ClickPomegranate() { InSlot<Container>(POMEGRANATE)->OnClickAction(); }
};

REGISTER_COMPONENTS(DadamRecipeTutorial);
