#include "stations/batch/BatchDish.h"
#include "stations/coconut/Coconut.h"
#include "tutorials/kitchen/RecipeTutorial.h"

/// The idli and dosa cafe opens: an idli for one customer and a coconut water for another.
class IdliTutorial final : public RecipeTutorial {
public:
    IdliTutorial() : RecipeTutorial(2, 2) {}

    void SetRequiredReferences() override {
        idliBatterContainer = InSlot<Container>(0);
        idliMaker = SafeToolIn(2);
        coconutCutter = InSlot<CoconutCutter>(6);
        coconutDish = coconutCutter->coconutDishHandler->coconutDish.at(0);
        idliPlate = PlateIn(4);
        // Both read before anybody sits: the first call takes the left seat, and the right one is then the third.
        secondCustomerPos = Seat(3);
        firstCustomerPos = Seat(0);
    }

    void LoadSteps() override {
        steps = {
            Say("IdliStepOne", "<b>Welcome Chef! </b> \nLet's make \nZorel."),
            Tap("IdliStepTwo", GetIdliBatterContainerPosition(), [this] { ClickOnIdliBatterContainer(); })
                .Calling(GetFirstCustomerHolderPosition())
                .Saying("Customer wants an Idli. Let's get cooking!"),
            WaitWhileItCooks("IdliStepThree", idliMaker, GetCookingTime()),
            Lift("IdliStepFour", GetIdliMakerPosition(), [this] { ClickOnIdliMaker(); }).For(firstCustomerPos),
            Serve("IdliStepFive", firstCustomerPos, GetIdliPlatePosition(), [this] { ClickOnIdliPlate(); }),
            // The stand cuts from the shift's start, and the customer is only now walking in: a tap before both are
            // ready would be refused.
            Serve("IdliStepSix", secondCustomerPos, GetCoconutPosition(), [this] { ClickOnCoconut(); })
                .When(IsReady(coconutDish))
                .Calling(GetSecondCustomerHolderPosition())
                .Saying("Customer wants  Coconut water."),
            Hint("IdliStepSeven", GetIdliBatterContainerPosition()),
        };
    }

private:
    Target GetIdliBatterContainerPosition() const { return idliBatterContainer; }
    Target GetIdliMakerPosition() const { return idliMaker; }
    Target GetIdliPlatePosition() const { return idliPlate; }
    Target GetCoconutPosition() const { return coconutDish; }
    const Ref<CustomerHolder>& GetFirstCustomerHolderPosition() const { return firstCustomerPos; }
    const Ref<CustomerHolder>& GetSecondCustomerHolderPosition() const { return secondCustomerPos; }
    float GetCookingTime() const { return idliMaker->cookTime; }

    void ClickOnIdliBatterContainer() const { idliBatterContainer->OnClickAction(); }
    void ClickOnIdliMaker() const { idliMaker->OnClicked(); }
    void ClickOnIdliPlate() const { idliPlate->OnClicked(); }
    void ClickOnCoconut() const { coconutCutter->GiveDish(); }

    Ref<Container> idliBatterContainer;
    Ref<CookingTool> idliMaker;
    Ref<ServingPlate> idliPlate;
    Ref<CoconutCutter> coconutCutter;
    Ref<BatchDish> coconutDish;
    Ref<CustomerHolder> firstCustomerPos;
    Ref<CustomerHolder> secondCustomerPos;
};

REGISTER_COMPONENTS(IdliTutorial);
