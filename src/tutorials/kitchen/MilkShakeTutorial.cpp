/*
 * Teaches two full rounds of tap, wait, lift and serve, one on the shake maker and one on the
 * ice-cream maker. Each round has its own container, tool, plate and customer, and the two don't
 * overlap. SetRequiredReferences gathers all of these before LoadSteps, which makes targets of
 * them and reads both cook times. The lambdas in the steps hold a pointer to this tutorial and
 * click the same objects later, when the player taps.
 */
#include "tutorials/kitchen/RecipeTutorial.h"

/// The ice-cream parlour opens: a milk shake for one customer and an ice cream for another.
class MilkShakeTutorial final : public RecipeTutorial {
public:
    MilkShakeTutorial() : RecipeTutorial(2, 2) {}

    void SetRequiredReferences() override {
        rawMilkContainer = InSlot<Container>(0);
        milkShakeMaker = SafeToolIn(1);
        milkShakeServingPlate = PlateIn(2);
        rawCreamContainer = InSlot<Container>(3);
        iceCreamMaker = SafeToolIn(4);
        iceCreamePlate = PlateIn(5);
        // Both seats are numbered before this lesson calls anyone. Seat 3 goes first: once it is
        // taken, the seats before it keep their numbers, so 2 names the same seat before and
        // after.
        firstCustomer = Seat(3);
        secondCustomer = Seat(2);
    }

    // The second customer is called in step six, after the shake has been served in step five, so
    // one order is open at a time.
    void LoadSteps() override {
        steps = {
            Say("MilkShakeStepOne", "Welcome to \nRIZARARU VEV-OZIDI"),
            Tap("MilkShakeStepTwo", GetRawMilkPosition(), [this] { OnRawMilkClick(); })
                .Calling(GetFirstCustomerPosition()),
            WaitWhileItCooks("MilkShakeStepThree", milkShakeMaker, GetMilkShakeCookTime()),
            Lift("MilkShakeStepFour", GetMilkShakeMakerPosition(), [this] { OnMilkShakeMakerClcick(); }),
            Serve("MilkShakeStepFive", firstCustomer, GetMilkShakePlatePosition(), [this] { OnMilkShakePlateClick(); }),
            Tap("MilkShakeStepSix", GetRawIceCreamPosition(), [this] { OnRawIceCreamClick(); })
                .Calling(GetSecondCustomerPosition()),
            WaitWhileItCooks("MilkShakeStepSeven", iceCreamMaker, GetIceCreamCookTime()).For(secondCustomer),
            Lift("MilkShakeStepEight", GetIceCreamMakerPosition(), [this] { OnIceCreamMakerClick(); })
                .For(secondCustomer),
            Serve("MilkShakeStepNine", secondCustomer, GetIceCreamPlatePosition(), [this] { OnIceCreamPlateClick(); }),
            Pause("MilkShakeStepTen"),
        };
    }

private:
    Target GetRawMilkPosition() const { return rawMilkContainer; }
    Target GetMilkShakeMakerPosition() const { return milkShakeMaker; }
    Target GetMilkShakePlatePosition() const { return milkShakeServingPlate; }
    Target GetRawIceCreamPosition() const { return rawCreamContainer; }
    Target GetIceCreamMakerPosition() const { return iceCreamMaker; }
    Target GetIceCreamPlatePosition() const { return iceCreamePlate; }
    const Ref<CustomerHolder>& GetFirstCustomerPosition() const { return firstCustomer; }
    const Ref<CustomerHolder>& GetSecondCustomerPosition() const { return secondCustomer; }
    // The time is passed on by value as the steps are built, so the tool's cook time has to be
    // final by then.
    float GetMilkShakeCookTime() const { return milkShakeMaker->cookTime; }
    float GetIceCreamCookTime() const { return iceCreamMaker->cookTime; }

    void OnRawMilkClick() const { rawMilkContainer->OnClickAction(); }
    void OnMilkShakeMakerClcick() const { milkShakeMaker->OnClicked(); }
    void OnMilkShakePlateClick() const { milkShakeServingPlate->OnClicked(); }
    void OnRawIceCreamClick() const { rawCreamContainer->OnClickAction(); }
    void OnIceCreamMakerClick() const { iceCreamMaker->OnClicked(); }
    void OnIceCreamPlateClick() const { iceCreamePlate->OnClicked(); }

    Ref<Container> rawMilkContainer;
    Ref<CookingTool> milkShakeMaker;
    Ref<ServingPlate> milkShakeServingPlate;
    Ref<Container> rawCreamContainer;
    Ref<CookingTool> iceCreamMaker;
    Ref<ServingPlate> iceCreamePlate;
    Ref<CustomerHolder> firstCustomer;
    Ref<CustomerHolder> secondCustomer;
};

REGISTER_COMPONENTS(MilkShakeTutorial);
