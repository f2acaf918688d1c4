/*
 * Scripts a two-customer lesson as a list of steps. SetRequiredReferences looks up the containers,
 * fryer, plate, juice machine and seats, and must run before LoadSteps, which turns them into tap
 * targets and reads the fryer's cook time. Each step with a tap pairs a target with a lambda that
 * clicks the same object. The bun and the patty go to the first customer, then the juice, made by
 * its machine, goes to the second.
 */
#include "play/kitchen/FoodItem.h"
#include "stations/grapejuice/GrapeJuice.h"
#include "tutorials/kitchen/RecipeTutorial.h"

/// The burger joint opens the night market: a burger for one customer, a grape juice for the next.
class BurgerTutorial final : public RecipeTutorial {
public:
    BurgerTutorial() : RecipeTutorial(2, 2) {}

    void SetRequiredReferences() override {
        burgerContainer = InSlot<Container>(1);
        pattyContainer = InSlot<Container>(0);
        pattyFryerCookingTool = SafeToolIn(2);
        burgerServingPlate = PlateIn(3);
        grapeJuiceDispenser = InSlot<GrapeJuiceDispenser>(4);
        grapeJuiceDish = grapeJuiceDispenser->Dishes().at(0);
        // Both seats are looked up here, before anyone is called, because a seat that is taken
        // drops out of the list. Looked up after the first customer sat down in seat 0, the seat
        // that was number 1 would answer to 0.
        firstCustomerPos = Seat(0);
        secondCustomer = Seat(1);
    }

    // The second customer is called as late as step seven, so the burger is finished before
    // another order appears. That step also waits for the first juice in the row, since a tap
    // before it is ready would be refused.
    void LoadSteps() override {
        const auto first = GetFirstCustomerHolderPosition();
        const auto second = GetSecondCustomerHolderPosition();
        steps = {
            Say("BurgerStepOne", "<b> Wonderful! </b> \n Now we're the new owner of Doraza Zuzev. Let's get cooking! "),
            Tap("BurgerStepTwo", GetBurgerBunContainerPosition(), [this] { OnBurgerBunContainerClick(); })
                .Calling(first)
                .Saying("Customer wants a Burger. Let's get cooking!"),
            Tap("BurgerStepThree", GetPattyContainerPosition(), [this] { OnPattyContainerClick(); }).For(first),
            WaitWhileItCooks("BurgerStepFour", pattyFryerCookingTool, GetCookTime()).For(first),
            Lift("BurgerStepFive", GetPattyFryerCookingPosition(), [this] { OnPattyFryerCookingToolClick(); })
                .For(first),
            Serve("BurgerStepSix", first, GetBurgerPlatePosition(), [this] { OnBurgerServingPlateClick(); }),
            Serve("BurgerStepSeven", second, GetGrapesJuicePosition(), [this] { OnGrapesJuiceClick(); })
                .When(IsReady(grapeJuiceDish))
                .Calling(second)
                .Saying("Customer wants a Grape Juice!"),
            Pause("BurgerStepEight"),
        };
    }

private:
    Target GetBurgerBunContainerPosition() const { return burgerContainer; }
    Target GetPattyContainerPosition() const { return pattyContainer; }
    Target GetPattyFryerCookingPosition() const { return pattyFryerCookingTool; }
    Target GetBurgerPlatePosition() const { return burgerServingPlate; }
    Target GetGrapesJuicePosition() const { return grapeJuiceDish; }
    const Ref<CustomerHolder>& GetFirstCustomerHolderPosition() const { return firstCustomerPos; }
    const Ref<CustomerHolder>& GetSecondCustomerHolderPosition() const { return secondCustomer; }
    /// Read as the lesson loads its steps, after the upgrades have set it.
    float GetCookTime() const { return pattyFryerCookingTool->cookTime; }

    void OnBurgerBunContainerClick() const { burgerContainer->OnClickAction(); }
    void OnPattyContainerClick() const { pattyContainer->OnClickAction(); }
    void OnPattyFryerCookingToolClick() const { pattyFryerCookingTool->OnClicked(); }
    void OnBurgerServingPlateClick() const { burgerServingPlate->OnClicked(); }
    void OnGrapesJuiceClick() const { grapeJuiceDish->OnClicked(); }

    Ref<Container> burgerContainer;
    Ref<Container> pattyContainer;
    Ref<CookingTool> pattyFryerCookingTool;
    Ref<ServingPlate> burgerServingPlate;
    Ref<GrapeJuiceDispenser> grapeJuiceDispenser;
    Ref<BatchDish> grapeJuiceDish;
    Ref<CustomerHolder> firstCustomerPos;
    Ref<CustomerHolder> secondCustomer;
};

REGISTER_COMPONENTS(BurgerTutorial);
