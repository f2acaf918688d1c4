/*
 * Scripts one customer's order from two containers. The pav is tapped first and the bhaji second,
 * then the lesson waits for the pan, lifts the bhaji and serves the plate that holds both.
 * LoadSteps makes its targets from the references that SetRequiredReferences has filled, so the
 * two run in that order.
 */
#include "tutorials/kitchen/RecipeTutorial.h"

/// The vada pav shop's second dish: a pav, and bhaji from the pan.
class PavBhajiTutorial final : public RecipeTutorial {
public:
    PavBhajiTutorial() : RecipeTutorial(1, 1) {}

    void SetRequiredReferences() override {
        pavConatainer = InSlot<Container>(5);
        bhajiContainer = InSlot<Container>(4);
        bhajiCookingTool = SafeToolIn(10);
        pavBhajiPlate = PlateIn(7);
        // Found before step one calls the customer, since the number counts free seats, and shared
        // by the calling, tapping, lifting and serving steps, so all of them mean the same
        // customer.
        firstCustomerPos = Seat(3);
    }

    void LoadSteps() override {
        const auto seat = GetFirstCustomerHolderPosition();
        steps = {
            Tap("PavBhajiStepOne", GetPavContainerPosition(), [this] { OnPavContainerClick(); })
                .Calling(seat)
                .Saying("Customer wants a PavBhaji. Let's get cooking!"),
            Tap("PavBhajiStepTwo", GetBhajiContainerPosition(), [this] { OnBhajiContainerClick(); }).For(seat),
            WaitWhileItCooks("PavBhajiStepThree", bhajiCookingTool, 5),
            Lift("PavBhajiStepFour", GetBhajiCookingPosition(), [this] { OnBhajiCookingToolClick(); }).For(seat),
            Serve("PavBhajiStepFive", seat, GetPavBhajiPlatePosition(), [this] { OnPavBhajiPlateClick(); }),
            Pause("PavBhajiStepSix", 0.1f),
        };
        spareSteps = {Pause("PavBhajiStepSeven")};
    }

private:
    Target GetPavContainerPosition() const { return pavConatainer; }
    Target GetBhajiContainerPosition() const { return bhajiContainer; }
    Target GetBhajiCookingPosition() const { return bhajiCookingTool; }
    Target GetPavBhajiPlatePosition() const { return pavBhajiPlate; }
    const Ref<CustomerHolder>& GetFirstCustomerHolderPosition() const { return firstCustomerPos; }

    // A container takes its tap through OnClickAction, while the pan and the plate below take
    // theirs through OnClicked.
    void OnPavContainerClick() const { pavConatainer->OnClickAction(); }
    void OnBhajiContainerClick() const { bhajiContainer->OnClickAction(); }
    void OnBhajiCookingToolClick() const { bhajiCookingTool->OnClicked(); }
    void OnPavBhajiPlateClick() const { pavBhajiPlate->OnClicked(); }

    Ref<Container> pavConatainer;
    Ref<Container> bhajiContainer;
    Ref<CookingTool> bhajiCookingTool;
    Ref<ServingPlate> pavBhajiPlate;
    Ref<CustomerHolder> firstCustomerPos;
};

REGISTER_COMPONENTS(PavBhajiTutorial);
