/*
 * Scripts three orders in turn: two that are cooked by hand and a tea that a dispenser brews.
 * SetRequiredReferences fills the references and LoadSteps builds the steps from them, so the two
 * must run in that order. The taps replay the stations' own click handlers, reading the same
 * references again at the tap. The pan and the oven are both safe tools, so neither dish can be
 * lifted while the other tool is cooking.
 */
#include "stations/batch/BatchDish.h"
#include "stations/brewed/BrewingDispenser.h"
#include "tutorials/kitchen/RecipeTutorial.h"

/// The Gujarati kitchen opens: a thepla, a khaman and a tea, each for a customer of its own.
class TheplaKhamanTutorial final : public RecipeTutorial {
public:
    TheplaKhamanTutorial() : RecipeTutorial(3, 3) {}

    // CheckKitchen also runs this on a template, at each upgrade level, so it should do no more
    // than fetch. The seats are null there and must not be followed.
    void SetRequiredReferences() override {
        rawTheplaContainer = InSlot<Container>(4);
        // Taken with SafeToolIn rather than ToolIn, so that a slow player burns nothing and Lift
        // knows to watch this pan.
        theplaPan = SafeToolIn(6);
        theplaServingPlate = PlateIn(7);
        khamanBatterContainer = InSlot<Container>(5);
        khamanOven = SafeToolIn(8);
        khamanServingPlate = PlateIn(9);
        // The tea comes from the dispenser's first dish, so the dispenser must have at least one
        // by the time of the set-up.
        teaDish = InSlot<BrewingDispenser>(11)->Dishes().at(0);
        // Three different seats, 3, 2 and 1, so that the order one Serve step waits for is not
        // mistaken for another customer's.
        firstCustomer = Seat(3);
        secondCustomer = Seat(2);
        thirdCustomer = Seat(1);
    }

    void LoadSteps() override {
        // The numbers in the step names are not the order of the list: the lift of the thepla is
        // StepTen, yet stands between StepThree and StepFour. The tea has no raw food to tap and
        // no tool to lift from, so its Serve step asks IsReady(teaDish) instead.
        steps = {
            Say("TheplaKhamanStepOne", "Welcome to \nDIVIR-UDIZUDE"),
            Tap("TheplaKhamanStepTwo", GetRawTheplaPosition(), [this] { OnRawTheplaClick(); })
                .Calling(GetFirstCustomerPosition())
                .Saying("Customer wants a Thepla. Let's get cooking!"),
            WaitWhileItCooks("TheplaKhamanStepThree", theplaPan, GetTheplaPanCookTime()),
            Lift("TheplaKhamanStepTen", GetTheplaPanPosition(), [this] { OnTheplaPanClcick(); }),
            Serve("TheplaKhamanStepFour", firstCustomer, GetTheplaPlatePosition(), [this] { OnTheplaPlateClick(); }),
            Tap("TheplaKhamanStepFive", GetKhamanBatterPosition(), [this] { OnKhamanBatterClick(); })
                .Calling(GetSecondCustomerPosition())
                .Saying("Customer wants a Khaman. Let's get cooking!"),
            WaitWhileItCooks("TheplaKhamanStepSix", khamanOven, GetKhamanCookTime()).For(secondCustomer),
            Lift("TheplaKhamanStepSeven", GetKhamanOvenPosition(), [this] { OnKhamanOvenClick(); }).For(secondCustomer),
            Serve("TheplaKhamanStepEight", secondCustomer, GetKhamanPlatePosition(), [this] { OnKhamanPlateClick(); }),
            Serve("TheplaKhamanStepNine", thirdCustomer, GetTeaPosition(), [this] { OnTeaClcick(); })
                .When(IsReady(teaDish))
                .Calling(GetThirdCustomerPosition()),
            Pause("TheplaKhamanStepEleven"),
        };
    }

private:
    Target GetRawTheplaPosition() const { return rawTheplaContainer; }
    Target GetTheplaPanPosition() const { return theplaPan; }
    Target GetTheplaPlatePosition() const { return theplaServingPlate; }
    Target GetKhamanBatterPosition() const { return khamanBatterContainer; }
    Target GetKhamanOvenPosition() const { return khamanOven; }
    Target GetKhamanPlatePosition() const { return khamanServingPlate; }
    Target GetTeaPosition() const { return teaDish; }
    const Ref<CustomerHolder>& GetFirstCustomerPosition() const { return firstCustomer; }
    const Ref<CustomerHolder>& GetSecondCustomerPosition() const { return secondCustomer; }
    const Ref<CustomerHolder>& GetThirdCustomerPosition() const { return thirdCustomer; }
    // Follows theplaPan, so the set-up must have run. The number is copied into the wait as the
    // steps are built, and a later change of cookTime does not reach it.
    float GetTheplaPanCookTime() const { return theplaPan->cookTime; }
    float GetKhamanCookTime() const { return khamanOven->cookTime; }

    void OnRawTheplaClick() const { rawTheplaContainer->OnClickAction(); }
    void OnTheplaPanClcick() const { theplaPan->OnClicked(); }
    void OnTheplaPlateClick() const { theplaServingPlate->OnClicked(); }
    void OnKhamanBatterClick() const { khamanBatterContainer->OnClickAction(); }
    void OnKhamanOvenClick() const { khamanOven->OnClicked(); }
    void OnKhamanPlateClick() const { khamanServingPlate->OnClicked(); }
    void OnTeaClcick() const { teaDish->OnClicked(); }

    // Filled by SetRequiredReferences. The click methods follow these at the tap, so they must
    // stay set for as long as the lesson runs.
    Ref<Container> rawTheplaContainer;
    Ref<CookingTool> theplaPan;
    Ref<ServingPlate> theplaServingPlate;
    Ref<Container> khamanBatterContainer;
    Ref<CookingTool> khamanOven;
    Ref<ServingPlate> khamanServingPlate;
    Ref<BatchDish> teaDish;
    Ref<CustomerHolder> firstCustomer;
    Ref<CustomerHolder> secondCustomer;
    Ref<CustomerHolder> thirdCustomer;
};

REGISTER_COMPONENTS(TheplaKhamanTutorial);
