#include "stations/batch/BatchDish.h"
#include "stations/soup/Soup.h"
#include "tutorials/kitchen/RecipeTutorial.h"

/// The fish shack opens: a fish for one customer and a bowl of soup for another.
class FishTutorial final : public RecipeTutorial {
public:
    FishTutorial() : RecipeTutorial(2, 2) {}

    void SetRequiredReferences() override {
        fishContainer = InSlot<Container>(0);
        fishPan = SafeToolIn(1);
        soupPot = InSlot<SoupPot>(3);
        soupDish = soupPot->Dishes().at(0);
        fishPlate = PlateIn(2);
        secondCustomerPos = Seat(2);
        firstCustomerPos = Seat(3);
    }

    void LoadSteps() override {
        steps = {
            Say("FishStepOne", "<b>Welcome Chef! </b> \nLet's make \nZorel."),
            Tap("FishStepTwo", GetFishContainerPosition(), [this] { ClickOnFishContainer(); })
                .Calling(GetFirstCustomerHolderPosition())
                .Saying("Customer wants a Fish. Let's get cooking!"),
            WaitWhileItCooks("FishStepThree", fishPan, GetCookingTime()),
            Lift("FishStepFour", GetFishMakerPosition(), [this] { ClickOnFishMaker(); }).For(firstCustomerPos),
            Serve("FishStepFive", firstCustomerPos, GetFishPlatePosition(), [this] { ClickOnFishPlate(); }),
            // The pot cooks its soup from the shift's start, and the customer's order pops in: the tap waits for both.
            Serve("FishStepSix", secondCustomerPos, GetSoupPosition(), [this] { ClickOnSoup(); })
                .When(IsReady(soupDish))
                .Calling(GetSecondCustomerHolderPosition())
                .Saying("Customer wants  Soup."),
            Hint("FishStepSeven", GetFishContainerPosition()),
        };
    }

private:
    Target GetFishContainerPosition() const { return fishContainer; }
    Target GetFishMakerPosition() const { return fishPan; }
    Target GetFishPlatePosition() const { return fishPlate; }
    Target GetSoupPosition() const { return soupDish; }
    const Ref<CustomerHolder>& GetFirstCustomerHolderPosition() const { return firstCustomerPos; }
    const Ref<CustomerHolder>& GetSecondCustomerHolderPosition() const { return secondCustomerPos; }
    float GetCookingTime() const { return fishPan->cookTime; }

    void ClickOnFishContainer() const { fishContainer->OnClickAction(); }
    void ClickOnFishMaker() const { fishPan->OnClicked(); }
    void ClickOnFishPlate() const { fishPlate->OnClicked(); }
    void ClickOnSoup() const { soupDish->OnClicked(); }

    Ref<Container> fishContainer;
    Ref<CookingTool> fishPan;
    Ref<ServingPlate> fishPlate;
    Ref<SoupPot> soupPot;
    Ref<BatchDish> soupDish;
    Ref<CustomerHolder> firstCustomerPos;
    Ref<CustomerHolder> secondCustomerPos;
};

REGISTER_COMPONENTS(FishTutorial);
