/*
 * Scripts a single order that starts from two containers: the pav is tapped first, then the vada,
 * which is cooked, lifted and served with it. SetRequiredReferences must come before LoadSteps,
 * which makes its targets from the stored references. The click methods read those references
 * again at the tap.
 */
#include "tutorials/kitchen/RecipeTutorial.h"

/// The vada pav shop opens: the pav waits on its plate while the vada fries.
class VadaPavTutorial final : public RecipeTutorial {
public:
    VadaPavTutorial() : RecipeTutorial(1, 1) {}

    void SetRequiredReferences() override {
        vadaPavContainer = InSlot<Container>(6);
        vadaContainer = InSlot<Container>(3);
        // The lesson's one safe tool, so the Lift step waits for this tool alone.
        vadaCookingTool = SafeToolIn(9);
        vadaPavPlate = PlateIn(8);
        firstCustomerPos = Seat(0);
    }

    void LoadSteps() override {
        // Plain auto drops the reference, so this is a Ref of its own, shared by the steps from
        // the customer's call to the serving.
        const auto seat = GetFirstCustomerHolderPosition();
        // The wait lasts a fixed 5 seconds and does not follow the tool's cookTime. Should the
        // tool need 7, Lift still takes no tap for the last 2, because it asks isCooking and not
        // the clock.
        steps = {
            Say("VadaPavStepOne",
                "<b> Wonderful! </b> \n Now we're the new owner of Darodo Rarazo. Let's get cooking! "),
            Tap("VadaPavStepTwo", GetVadaPavContainerPosition(), [this] { OnVadaPavContainerClick(); })
                .Calling(seat)
                .Saying("Customer wants a Vada-Pav. Let's get cooking!"),
            Tap("VadaPavStepThree", GetVadaContainerPosition(), [this] { OnVadaContainerClick(); }).For(seat),
            WaitWhileItCooks("VadaPavStepFour", vadaCookingTool, 5).For(seat),
            Lift("VadaPavStepFive", GetVadaCookingPosition(), [this] { OnVadaCookingToolClick(); }).For(seat),
            Serve("VadaPavStepSix", seat, GetVadaPavPlatePosition(), [this] { OnVadaPavPlateClick(); }),
            Pause("VadaPavStepSeven", 0.1f),
        };
    }

private:
    Target GetVadaPavContainerPosition() const { return vadaPavContainer; }
    Target GetVadaContainerPosition() const { return vadaContainer; }
    Target GetVadaCookingPosition() const { return vadaCookingTool; }
    Target GetVadaPavPlatePosition() const { return vadaPavPlate; }
    const Ref<CustomerHolder>& GetFirstCustomerHolderPosition() const { return firstCustomerPos; }

    void OnVadaPavContainerClick() const { vadaPavContainer->OnClickAction(); }
    void OnVadaContainerClick() const { vadaContainer->OnClickAction(); }
    void OnVadaCookingToolClick() const { vadaCookingTool->OnClicked(); }
    void OnVadaPavPlateClick() const { vadaPavPlate->OnClicked(); }

    Ref<Container> vadaPavContainer;
    Ref<Container> vadaContainer;
    Ref<CookingTool> vadaCookingTool;
    Ref<ServingPlate> vadaPavPlate;
    Ref<CustomerHolder> firstCustomerPos;
};

REGISTER_COMPONENTS(VadaPavTutorial);
