#include "stations/batch/BatchDish.h"
#include "stations/beer/Beer.h"
#include "tutorials/kitchen/RecipeTutorial.h"

/// The biryani house opens the spice coast: a biryani for one customer and a beer for another.
class BiryaniTutorial final : public RecipeTutorial {
public:
    BiryaniTutorial() : RecipeTutorial(2, 2) {}

    void SetRequiredReferences() override {
        rawRice = InSlot<Container>(0);
        biriyaniCookingPot = SafeToolIn(1);
        beerDispenser = InSlot<BeerDispenser>(3);
        beerDish = beerDispenser->Dishes().at(0);
        biriyaniServingPlate = PlateIn(2);
        secondCustomerPos = Seat(3);
        firstCustomerPos = Seat(0);
    }

    void LoadSteps() override {
        steps = {
            Say("BiryaniStepOne", "<b>Welcome Chef! </b> \nLet's make \nZorel."),
            Tap("BiryaniStepTwo", GetRiceContainerPosition(), [this] { ClickOnRiceContainer(); })
                .Calling(GetFirstCustomerHolderPosition())
                .Saying("Customer wants a Biryani. Let's get cooking!"),
            WaitWhileItCooks("BiryaniStepThree", biriyaniCookingPot, GetCookingTime()),
            Lift("BiryaniStepFour", GetBiriyaniPotPosition(), [this] { ClickOnBiriyaniPot(); }).For(firstCustomerPos),
            Serve("BiryaniStepFive", firstCustomerPos, GetBiriyaniPlatePosition(), [this] { ClickOnBiryaniPlate(); }),
            // The beer pours from the shift's start, and the customer's order pops in: the tap waits for both.
            Serve("BiryaniStepSix", secondCustomerPos, GetBeerGlassPosition(), [this] { ClickOnBeerDispenser(); })
                .When(IsReady(beerDish))
                .Calling(GetSecondCustomerHolderPosition())
                .Saying("Customer wants a Beer."),
            Hint("BiryaniStepSeven", GetRiceContainerPosition()),
        };
    }

private:
    Target GetRiceContainerPosition() const { return rawRice; }
    Target GetBiriyaniPotPosition() const { return biriyaniCookingPot; }
    Target GetBiriyaniPlatePosition() const { return biriyaniServingPlate; }
    Target GetBeerGlassPosition() const { return beerDish; }
    const Ref<CustomerHolder>& GetFirstCustomerHolderPosition() const { return firstCustomerPos; }
    const Ref<CustomerHolder>& GetSecondCustomerHolderPosition() const { return secondCustomerPos; }
    float GetCookingTime() const { return biriyaniCookingPot->cookTime; }

    void ClickOnRiceContainer() const { rawRice->OnClickAction(); }
    void ClickOnBiriyaniPot() const { biriyaniCookingPot->OnClicked(); }
    void ClickOnBiryaniPlate() const { biriyaniServingPlate->OnClicked(); }
    void ClickOnBeerDispenser() const { beerDispenser->GiveDish(); }

    Ref<Container> rawRice;
    Ref<CookingTool> biriyaniCookingPot;
    Ref<ServingPlate> biriyaniServingPlate;
    Ref<BeerDispenser> beerDispenser;
    Ref<BatchDish> beerDish;
    Ref<CustomerHolder> firstCustomerPos;
    Ref<CustomerHolder> secondCustomerPos;
};

REGISTER_COMPONENTS(BiryaniTutorial);
