/*
 * Teaches one round at a machine that has to be started by hand: the first step calls the customer
 * and taps the maker, the second waits for its cook time, and the third serves the first dish of
 * its row. SetRequiredReferences has to run first, since LoadSteps reads the maker's cook time
 * straight away.
 */
#include "stations/batch/BatchDish.h"
#include "stations/batch/BatchDispenser.h"
#include "tutorials/kitchen/RecipeTutorial.h"

/// Cotton candy: a tap starts its machine, which fills the row by itself.
class CandyTutorial final : public RecipeTutorial {
public:
    CandyTutorial() : RecipeTutorial(1, 1) {}

    void SetRequiredReferences() override {
        cottonCandyMaker = InSlot<TapStartedDispenser>(10);
        cottonCandyDish = cottonCandyMaker->Dishes().at(0);
        firstCustomer = Seat(3);
    }

    void LoadSteps() override {
        steps = {
            Tap("CandyStepOne", GetCandyMakerPosition(), [this] { OnCandyMakerClick(); })
                .Calling(GetCustomerPosition()),
            WaitWhileItCooks("CandyStepTwo", cottonCandyMaker, GetCookingTime()),
            Serve("CandyStepThree", firstCustomer, GetCandyDishPosition(), [this] { OnCandyDishClick(); })
                .When(IsReady(cottonCandyDish)),
            Pause("CandyStepFour"),
        };
    }

private:
    Target GetCandyMakerPosition() const { return cottonCandyMaker; }
    Target GetCandyDishPosition() const { return cottonCandyDish; }
    const Ref<CustomerHolder>& GetCustomerPosition() const { return firstCustomer; }
    float GetCookingTime() const { return cottonCandyMaker->cookTime; }

    void OnCandyMakerClick() const { cottonCandyMaker->OnClicked(); }
    // The click goes to the dish itself, the same one that step three waits for, so what is ready
    // is what gets served.
    void OnCandyDishClick() const { cottonCandyDish->OnClicked(); }

    Ref<TapStartedDispenser> cottonCandyMaker;
    Ref<BatchDish> cottonCandyDish;
    Ref<CustomerHolder> firstCustomer;
};

REGISTER_COMPONENTS(CandyTutorial);
